# Drives plotvik-render end to end: exit statuses, the pictures it writes and its JSON.
# Called by CTest with -DRENDER=<plotvik-render> -DWORKDIR=<scratch folder>.

set(out_dir "${WORKDIR}/cli_test_output")
file(REMOVE_RECURSE "${out_dir}")
file(MAKE_DIRECTORY "${out_dir}")

# RENDER_LAUNCHER, when set, runs the renderer through another command (see the full disk below).
function(run_render expected_status)
    execute_process(COMMAND ${RENDER_LAUNCHER} "${RENDER}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "plotvik-render ${ARGN}: exit ${status}, expected ${expected_status}\n${stdout}\n${stderr}")
    endif()
    set(stdout "${stdout}" PARENT_SCOPE)
    set(stderr "${stderr}" PARENT_SCOPE)
endfunction()

function(expect_contains haystack needle what)
    string(FIND "${haystack}" "${needle}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "${what}: '${needle}' not found in:\n${haystack}")
    endif()
endfunction()

function(expect_equal actual expected what)
    if(NOT "${actual}" STREQUAL "${expected}")
        message(FATAL_ERROR "${what}: got '${actual}', expected '${expected}'")
    endif()
endfunction()

# --- help and bad arguments: exit 2 with one line -------------------------------------------------
run_render(0 --help)
expect_contains("${stdout}" "--family F" "help")

file(WRITE "${out_dir}/plain.txt" "not a folder")
foreach(bad_case
        "--family;quadratic;--a;1;--bogus"
        "--family;9;--a;1"
        "--family;circle;--a;1"
        "--family;linear"
        "--family;linear;--a;abc"
        "--family;linear;--a;nan"
        "--family;linear;--a;1;--level;5"
        "--family;linear;--a;1;--level;0"
        "--family;power;--a;2;--level;4"
        "--family;linear;--a;1;--size;100"
        "--family;linear;--a;1;--size;70000"
        "--family;linear;--a;1;--quality;4"
        "--family;quadratic;--a;1;--b;40000"
        "--family;linear;--a;1;--min;2"
        "--family;linear;--a;1;--out;graph.gif"
        "--family;linear;--a;1;--out;${out_dir}/missing/folder/g.png"
        "--family;linear;--a;1;--out;${out_dir}/plain.txt/g.png")
    run_render(2 ${bad_case})
    string(REGEX MATCHALL "\n" newlines "${stderr}")
    list(LENGTH newlines line_count)
    expect_equal("${line_count}" "1" "one line for ${bad_case}")
endforeach()

# --- refusals of the windows: exit 3 with the program's message -------------------------------------
run_render(3 --family quadratic --a 0 --b 1)
expect_contains("${stderr}" "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule." "quadratic a = 0")
run_render(3 --family exponential --a 1)
expect_contains("${stderr}" "Exponecíální funkce nemůže být vykreslena." "exponential a = 1")
run_render(3 --family logarithmic --a -2)
expect_contains("${stderr}" "Logaritmická funkce nemůže být vykreslena." "logarithm a < 0")
run_render(3 --family linear-fractional --a 1 --b 2 --c 0 --d 1)
expect_contains("${stderr}" "Parametr c se nemůže rovnat 0." "fractional c = 0")
run_render(3 --family 7 --a 2 --b 4 --c 1 --d 2)
expect_contains("${stderr}" "Nejde o lineární lomenou funkci" "fractional a*d = b*c")
run_render(3 --family quadratic --a 1 --min 3 --max 3 --json)
expect_contains("${stderr}" "Zadali jste neplatný interval Definičního oboru." "invalid interval")
string(JSON refused_message GET "${stdout}" message)
expect_contains("${refused_message}" "neplatný interval" "JSON message of a refusal")

# --- pictures -------------------------------------------------------------------------------------
run_render(0 --family quadratic --a 1 --b -4 --c 3 --out "${out_dir}/g.png")
file(READ "${out_dir}/g.png" png_header LIMIT 24 HEX)
string(SUBSTRING "${png_header}" 0 16 png_signature)
expect_equal("${png_signature}" "89504e470d0a1a0a" "PNG signature")
string(SUBSTRING "${png_header}" 32 16 png_size)
expect_equal("${png_size}" "000001d3000001d3" "PNG is 467 x 467")

run_render(0 --family quadratic --a 1 --b -4 --c 3 --out "${out_dir}/g.BMP")
file(READ "${out_dir}/g.BMP" bmp_header LIMIT 26 HEX)
string(SUBSTRING "${bmp_header}" 0 4 bmp_signature)
expect_equal("${bmp_signature}" "424d" "BMP signature")
string(SUBSTRING "${bmp_header}" 36 8 bmp_width)
expect_equal("${bmp_width}" "d3010000" "BMP width 467")

run_render(0 --family quadratic --a 1 --b -4 --c 3 --out "${out_dir}/g.svg")
file(READ "${out_dir}/g.svg" svg)
expect_contains("${svg}" "<svg" "SVG root")
expect_contains("${svg}" "</svg>" "SVG complete")

run_render(0 --family 2 --a 1 --b -4 --c 3 --size 1440 --out "${out_dir}/small.png")
file(READ "${out_dir}/small.png" small_header LIMIT 24 HEX)
string(SUBSTRING "${small_header}" 32 16 small_size)
expect_equal("${small_size}" "0000006000000060" "1440 twips are 96 pixels")

# --- a picture that cannot be written whole: exit 2 with one line, nothing left under its name -----
# A limit on the size of files stands in for a full disk: the write past it fails as on a full disk.
set(full_dir "${out_dir}/full")
file(MAKE_DIRECTORY "${full_dir}")
file(WRITE "${full_dir}/earlier.png" "an earlier picture")
set(RENDER_LAUNCHER sh -c "trap '' XFSZ\nulimit -f 2\nexec \"$0\" \"$@\"")
foreach(name g.png g.bmp g.svg earlier.png)
    run_render(2 --family quadratic --a 1 --b -4 --c 3 --out "${full_dir}/${name}")
    string(REGEX MATCHALL "\n" newlines "${stderr}")
    list(LENGTH newlines line_count)
    expect_equal("${line_count}" "1" "one line for the full disk and ${name}")
endforeach()
unset(RENDER_LAUNCHER)
file(GLOB left RELATIVE "${full_dir}" "${full_dir}/*")
expect_equal("${left}" "earlier.png" "files after the full disk")
file(READ "${full_dir}/earlier.png" earlier)
expect_equal("${earlier}" "an earlier picture" "the picture that was there")

# --- JSON -------------------------------------------------------------------------------------------
run_render(0 --family quadratic --a 1 --b -4 --c 3 --json)
string(JSON equation GET "${stdout}" equation)
expect_equal("${equation}" " y = x^2 -4x +3" "quadratic equation line")
string(JSON level GET "${stdout}" level)
expect_equal("${level}" "1" "default level")
string(JSON domain_min GET "${stdout}" domain 0)
string(JSON domain_max GET "${stdout}" domain 1)
expect_equal("${domain_min}/${domain_max}" "-10/10" "default domain")
string(JSON own GET "${stdout}" own_domain)
expect_equal("${own}" "OFF" "no restriction")
string(JSON message_type TYPE "${stdout}" message)
expect_equal("${message_type}" "NULL" "no message")
string(JSON slots_type TYPE "${stdout}" slots)
expect_equal("${slots_type}" "OBJECT" "slots object")

run_render(0 --family linear --a 0,5 --b 2 --min -2.5 --max 4 --level 2 --json)
string(JSON equation GET "${stdout}" equation)
expect_equal("${equation}" " y = 0,5x +2" "linear equation with comma")
string(JSON domain_min GET "${stdout}" domain 0)
expect_equal("${domain_min}" "-2.5" "restricted minimum")
string(JSON own GET "${stdout}" own_domain)
expect_equal("${own}" "ON" "restricted")

run_render(0 --family linear --a 1 "--min=-n" "--max=5" --json)
string(JSON domain_min GET "${stdout}" domain 0)
string(JSON domain_max GET "${stdout}" domain 1)
expect_equal("${domain_min}/${domain_max}" "-10/5" "open lower end takes the level's range")

run_render(0 --family power --a 2)
expect_equal("${stdout}" " y = x^2\n" "plain equation without --out and --json")
