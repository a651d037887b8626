# Installs the build into a fresh prefix and checks that every file lands where desktops look for it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
    bin/plotvik
    bin/plotvik-render
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/icons/hicolor/256x256/apps/${APP_ID}.png
    share/doc/Plotvik/help/index.html
    share/doc/Plotvik/help/img/quadratic_x2-4x+3.png
    share/man/man1/plotvik-render.1)
foreach(path ${expected})
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
# The installed renderer runs from its new place.
execute_process(COMMAND ${PREFIX}/bin/plotvik-render --family quadratic --a 1 --b -4 --c 3
    RESULT_VARIABLE result OUTPUT_VARIABLE equation)
if(NOT result EQUAL 0 OR NOT equation MATCHES "y = x\\^2 -4x \\+3")
    message(FATAL_ERROR "the installed plotvik-render does not run: ${result} ${equation}")
endif()
execute_process(COMMAND test -x ${PREFIX}/bin/plotvik RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "not executable: bin/plotvik")
endif()
file(REMOVE_RECURSE ${PREFIX})
