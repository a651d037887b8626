# The maker's addresses and notices, shown by the error report and the About box. They are settings of
# the build, not of the program: a school or a distributor building Plotvik puts its own here, e.g.
#   cmake -S . -B build -DPLOTVIK_MAKER_WEB=https://example.org/plotvik -DPLOTVIK_SUPPORT_MAIL=help@example.org
# An empty address shows its label as plain text without a link.
set(PLOTVIK_MAKER_WEB "" CACHE STRING "The maker's web address (the error report opens it + /contents/main.html)")
set(PLOTVIK_SUPPORT_MAIL "" CACHE STRING "The mail address for error reports")
set(PLOTVIK_DEVELOPER_MAIL_1 "" CACHE STRING "The first developer's mail address in the About box")
set(PLOTVIK_DEVELOPER_MAIL_2 "" CACHE STRING "The second developer's mail address in the About box")
set(PLOTVIK_MAKER_NOTICE "Plotvik – grafy elementárních funkcí pro školní matematiku" CACHE STRING
    "The maker's notice line of the About box")
set(PLOTVIK_CREDITS "Napsáno v C++20 s knihovnou Qt 6 (LGPL v3)" CACHE STRING "The credits line of the About box")
set(PLOTVIK_DISTRIBUTION_NOTICE
    "Program se poskytuje tak, jak je, bez jakékoli záruky. Autoři neodpovídají za škody vzniklé jeho používáním. Šířit jej smíte jen s touto poznámkou."
    CACHE STRING "The notice about distribution and liability after \"Warning: \" in the About box")

# C++ string literals: a quote or a backslash in a setting must not end the literal early.
foreach(setting PLOTVIK_MAKER_WEB PLOTVIK_SUPPORT_MAIL PLOTVIK_DEVELOPER_MAIL_1 PLOTVIK_DEVELOPER_MAIL_2
        PLOTVIK_MAKER_NOTICE PLOTVIK_CREDITS PLOTVIK_DISTRIBUTION_NOTICE)
    string(REPLACE "\\" "\\\\" escaped "${${setting}}")
    string(REPLACE "\"" "\\\"" escaped "${escaped}")
    set(${setting}_LITERAL "\"${escaped}\"")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/../src/ui/help/maker_info.h.in
    ${CMAKE_CURRENT_BINARY_DIR}/generated/plotvik_ui/ui/help/maker_info.h @ONLY)

# The desktop entry's and the AppStream component's name: a reverse domain name under a domain that
# whoever distributes the program controls. The default is under example.org, which belongs to nobody.
set(PLOTVIK_APP_ID "org.example.Plotvik" CACHE STRING "Reverse-DNS id of the desktop entry, icon and AppStream data")
