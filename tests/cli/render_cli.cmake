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

function(expect_one_line text what)
    string(REGEX MATCHALL "\n" newlines "${text}")
    list(LENGTH newlines line_count)
    expect_equal("${line_count}" "1" "one line for ${what}")
endfunction()

# --- help and bad arguments: exit 2 with one line saying what is wrong ---------------------------
foreach(help_option --help -h)
    run_render(0 ${help_option})
    expect_contains("${stdout}" "\n  --family F      1..7 or linear," "help of ${help_option}")
    expect_contains("${stdout}" "\n  --min X --max Y restrict the domain" "help: a left column that fills it")
    expect_contains("${stdout}" "\n                  600..60000; default 7000\n  --fast" "help: a second line")
    expect_contains("${stdout}" "\n  --help          this text\n\nWithout --out" "help: the last option")
endforeach()

function(expect_bad_arguments line)
    run_render(2 ${ARGN})
    expect_equal("${stderr}" "plotvik-render: ${line} (see --help)\n" "${ARGN}")
endfunction()

set(families "1..7 or linear, quadratic, power, exponential, logarithmic, root, linear-fractional")
expect_bad_arguments("unknown option '--bogus'" --family quadratic --a 1 --bogus)
expect_bad_arguments("--a needs a value" --family linear --a)
expect_bad_arguments("--json takes no value" --family linear --a 1 --json=yes)
expect_bad_arguments("--family is given twice" --family linear --family quadratic --a 1)
expect_bad_arguments("--family is required" --a 1)
expect_bad_arguments("--family: unknown family '9' (use ${families})" --family 9 --a 1)
expect_bad_arguments("--family: unknown family 'circle' (use ${families})" --family circle --a 1)
expect_bad_arguments("--a is required" --family linear)
expect_bad_arguments("--a: 'abc' is not a number" --family linear --a abc)
expect_bad_arguments("--a: 'nan' is not a number" --family linear --a nan)
set(huge 99999999999999999999999999999999999999999)
expect_bad_arguments("--a: '${huge}' is too large" --family linear --a ${huge})
expect_bad_arguments("--b: '40000' is out of range (-32768 to 32767)" --family quadratic --a 1 --b 40000)
expect_bad_arguments("--level: 5 is outside 1..4" --family linear --a 1 --level 5)
expect_bad_arguments("--level: 0 is outside 1..4" --family linear --a 1 --level 0)
expect_bad_arguments("--level: '1.5' is not a whole number" --family linear --a 1 --level 1.5)
expect_bad_arguments("--level: the power family has levels 1..3" --family power --a 2 --level 4)
expect_bad_arguments("--size: 100 is outside 600..60000 twips" --family linear --a 1 --size 100)
expect_bad_arguments("--size: 70000 is outside 600..60000 twips" --family linear --a 1 --size 70000)
expect_bad_arguments("--size: 'x' is not a number" --family linear --a 1 --size x)
expect_bad_arguments("--quality: 4 is outside 1..3" --family linear --a 1 --quality 4)
expect_bad_arguments("--min and --max go together" --family linear --a 1 --min 2)
expect_bad_arguments("--min: 'n5' is not a number" --family linear --a 1 --min n5 --max 3)
expect_bad_arguments("--min: '-${huge}' is too large" --family quadratic --a 1 --min -${huge} --max 5)
expect_bad_arguments("--max: '${huge}' is too large" --family quadratic --a 1 --min 1 --max ${huge})
expect_bad_arguments("--out: 'graph.gif' must end in .png, .bmp or .svg" --family linear --a 1 --out graph.gif)

# A picture that cannot be written: the system's reason on one line.
file(WRITE "${out_dir}/plain.txt" "not a folder")
foreach(target "${out_dir}/missing/folder/g.png" "${out_dir}/plain.txt/g.png")
    run_render(2 --family linear --a 1 --out "${target}")
    expect_contains("${stderr}" "plotvik-render: cannot write '${target}': " "unwritable ${target}")
    expect_one_line("${stderr}" "${target}")
endforeach()

# --- refusals of the windows: exit 3 with the program's message -------------------------------------
# The draw command's refusals are render_refusals_test's table, shared with the window's test. An interval
# that is none is drawn unrestricted by the window after its notice; the renderer refuses it instead.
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
    expect_one_line("${stderr}" "the full disk and ${name}")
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

run_render(0 --family exponential --a 0,5 --min -2.5 --max 4 --level 2 --json)
string(JSON equation GET "${stdout}" equation)
expect_equal("${equation}" " y = 0,5^x" "exponential equation with comma")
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

# --- a batch: the lines of a file drawn in one run, each as a run of its own ------------------------
file(WRITE "${out_dir}/batch.txt" "# a worksheet\n"
    "--family quadratic --a 1 --b -4 --c 3 --out ${out_dir}/batch.png\n"
    "\n"
    "  --family power --a 2\n"
    "--family linear --a 1 --bogus\n"
    "--family quadratic --a 0 --b 1 --c 1\n"
    "--family linear --a 2 --b 1 --out ${out_dir}/batch.svg\n")
run_render(3 --batch "${out_dir}/batch.txt")
expect_equal("${stdout}" " y = x^2\n" "batch: the line without a picture prints its equation")
expect_contains("${stderr}" "plotvik-render: line 5: unknown option '--bogus' (see --help)\n" "batch: a bad line")
expect_contains("${stderr}" "\nline 6: Nelze vykreslit funkci" "batch: a refused line")
# The pictures after the failed lines are drawn too, and a line draws what a run of its own draws.
file(SHA256 "${out_dir}/g.png" single_png)
file(SHA256 "${out_dir}/batch.png" batch_png)
expect_equal("${batch_png}" "${single_png}" "batch: the picture of a single run")
file(READ "${out_dir}/batch.svg" batch_svg)
expect_contains("${batch_svg}" "</svg>" "batch: the picture after the failed lines")

# Files are written while the next pictures are drawn; what the lines print keeps their order all the same,
# with more pictures than are written at a time.
set(order_lines "")
set(order_expected "")
foreach(a 1 2 3 4 5 6 7 8 9 10 11 12)
    string(APPEND order_lines "--family linear --a ${a} --json --out ${out_dir}/order${a}.png\n")
    if(a EQUAL 1)
        list(APPEND order_expected "\"equation\": \" y = x \"")
    else()
        list(APPEND order_expected "\"equation\": \" y = ${a}x \"")
    endif()
endforeach()
file(WRITE "${out_dir}/batch_order.txt" "${order_lines}"
    "--family linear --a 5 --out ${out_dir}/missing/order.png\n"
    "--family power --a 3 --json\n"
    "--bogus\n")
list(APPEND order_expected "\"equation\": \" y = x^3\"")
run_render(2 --batch "${out_dir}/batch_order.txt")
string(REGEX MATCHALL "\"equation\": \"[^\"]*\"" order_printed "${stdout}")
expect_equal("${order_printed}" "${order_expected}" "batch: the answers in the order of the lines")
expect_equal("${stderr}" "plotvik-render: line 13: cannot write '${out_dir}/missing/order.png': No such file or directory\n\
plotvik-render: line 15: unknown option '--bogus' (see --help)\n" "batch: the failures in the order of the lines")
file(READ "${out_dir}/order12.png" order_header LIMIT 8 HEX)
expect_equal("${order_header}" "89504e470d0a1a0a" "batch: the last picture written")

file(WRITE "${out_dir}/batch_in.txt" "--family linear --a 2 --b 1\n--family power --a 3\n")
set(RENDER_LAUNCHER sh -c "exec \"$0\" \"$@\" < \"${out_dir}/batch_in.txt\"")
run_render(0 --batch -)
unset(RENDER_LAUNCHER)
expect_equal("${stdout}" " y = 2x +1\n y = x^3\n" "batch from standard input")

expect_bad_arguments("--batch takes no other options" --batch "${out_dir}/batch_in.txt" --json)
run_render(2 --batch "${out_dir}/no such file")
expect_equal("${stderr}" "plotvik-render: cannot read '${out_dir}/no such file': No such file or directory\n"
    "batch: a file that cannot be read")
