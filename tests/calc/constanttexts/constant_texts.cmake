# A constant written wrong stops the build where it is written, and so does one
# worked while the program runs; every right one builds. Each case compiles
# constant_written.cpp with a text and a double (and a power of ten to scale
# it by, and how the two are declared), and either builds or fails naming the
# fault. The constants of physics.h and units.h (every_constant.cpp) and the
# exact check's own table of roundings (nearest_cases.cpp) must build.
#   cmake -DCXX=<compiler> -DSOURCE_DIR=<repository> [-DLONG_DOUBLE=<flag>] -P constant_texts.cmake
# LONG_DOUBLE (-mlong-double-64, -mlong-double-128) compiles all of it with
# that long double, as on the platforms whose long double is so: nothing the
# check decides may depend on it.
cmake_minimum_required(VERSION 3.16)

set(cases
    # text | double | power of ten | declared otherwise | what the compiler must say ("" : it builds)
    "0.3048|0.3048|||"
    "6.62607015e-34|6.62607015e-34|||"
    "1.602176634e-19|1.602176634e-19|||"
    "299792458|299792458.0|-9||"
    "0.0254|0.0254|3||"
    "-0.0254|-0.0254|-3||"
    "0,3048|0.3048|||constantTextIsNotADecimal"
    "1,609.344|1609.344|||constantTextIsNotADecimal"
    "|0.0|||constantTextIsNotADecimal"
    "1e|1.0|||constantTextIsNotADecimal"
    "1.2.3|1.2|||constantTextIsNotADecimal"
    " 1|1.0|||constantTextIsNotADecimal"
    "9.80665 m/s2|9.80665|||constantTextIsNotADecimal"
    "0.3048|0.3084|||constantDoubleIsNotNearestItsDecimal"
    "0.3048|0.30480000000000007|||constantDoubleIsNotNearestItsDecimal"
    "0.3048|0.30479999999999996|||constantDoubleIsNotNearestItsDecimal"
    "6.62607015e-34|6.62607016e-34|||constantDoubleIsNotNearestItsDecimal"
    "6.62607015e-34|6.626070150000001e-34|||constantDoubleIsNotNearestItsDecimal"
    "1.602176634e-19|1.6021766340000001e-19|||constantDoubleIsNotNearestItsDecimal"
    "-0.3048|0.3048|||constantDoubleIsNotNearestItsDecimal"
    "6.62607015e-34|6.62607015e-34|3||constantTimesTenToHasNoExactDouble"
    "299792458|299792458.0|-40||constantTimesTenToHasNoExactDouble"
    # declared without constexpr, or worked in a function: a wrong one, or any
    # the compiler would work while the program runs, stops the build
    "0,3048|0.3048||const constant|constantWorkedWhileTheProgramRuns"
    "0.3048|0.3084||const constant|constantWorkedWhileTheProgramRuns"
    "299792458|299792458.0|-40|const multiple|constantWorkedWhileTheProgramRuns"
    "0.3048|0.3048|2|in a function|constantWorkedWhileTheProgramRuns"
)

set(failed "")
# compile(<name> <what it must say, "" : it builds> <source> <definitions>...)
function(compile name fault source)
    execute_process(
        COMMAND ${CXX} -std=c++17 ${LONG_DOUBLE} -c -o /dev/null -I${SOURCE_DIR} ${ARGN} ${source}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(fault STREQUAL "")
        if(NOT result EQUAL 0)
            string(APPEND failed "\n${name}: refused\n${output}")
        else()
            message(STATUS "${name}: built")
        endif()
    elseif(result EQUAL 0)
        string(APPEND failed "\n${name}: built, where ${fault} was due")
    elseif(NOT output MATCHES "${fault}")
        string(APPEND failed "\n${name}: refused, but not for ${fault}\n${output}")
    else()
        message(STATUS "${name}: refused, ${fault}")
    endif()
    set(failed "${failed}" PARENT_SCOPE)
endfunction()

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 text)
    list(GET fields 1 double)
    list(GET fields 2 power)
    list(GET fields 3 declared)
    list(GET fields 4 fault)
    set(defines "-DCONSTANT_TEXT=\"${text}\"" "-DCONSTANT_DOUBLE=${double}")
    if(NOT power STREQUAL "")
        list(APPEND defines "-DTIMES_TEN_TO=${power}")
    endif()
    if(declared STREQUAL "const constant")
        list(APPEND defines "-DCONSTANT_DECLARED=const")
    elseif(declared STREQUAL "const multiple")
        list(APPEND defines "-DMULTIPLE_DECLARED=const")
    elseif(declared STREQUAL "in a function")
        list(APPEND defines "-DMULTIPLE_IN_FUNCTION")
    endif()
    compile("\"${text}\" ${double} ${power} ${declared}" "${fault}"
            ${CMAKE_CURRENT_LIST_DIR}/constant_written.cpp ${defines})
endforeach()
compile("physics.h and units.h" "" ${CMAKE_CURRENT_LIST_DIR}/every_constant.cpp)
compile("the exact check's roundings" "" ${CMAKE_CURRENT_LIST_DIR}/nearest_cases.cpp)

if(NOT failed STREQUAL "")
    message(FATAL_ERROR "${LONG_DOUBLE}${failed}")
endif()
