# A constant written wrong stops the build where it is written: each case
# compiles constant_written.cpp with a text and a double (and a power of ten
# to scale it by), and either builds or fails naming the fault.
#   cmake -DCXX=<compiler> -DSOURCE_DIR=<repository> -P constant_texts.cmake
cmake_minimum_required(VERSION 3.16)

set(cases
    # text | double | power of ten | what the compiler must say ("" : it builds)
    "0.3048|0.3048||"
    "6.62607015e-34|6.62607015e-34||"
    "299792458|299792458.0|-9|"
    "0.0254|0.0254|3|"
    "0,3048|0.3048||constantTextIsNotADecimal"
    "1,609.344|1609.344||constantTextIsNotADecimal"
    "|0.0||constantTextIsNotADecimal"
    "1e|1.0||constantTextIsNotADecimal"
    "1.2.3|1.2||constantTextIsNotADecimal"
    " 1|1.0||constantTextIsNotADecimal"
    "9.80665 m/s2|9.80665||constantTextIsNotADecimal"
    "0.3048|0.3084||constantDoubleIsNotNearestItsDecimal"
    "0.3048|0.30480000000000007||constantDoubleIsNotNearestItsDecimal"
    "6.62607015e-34|6.62607016e-34||constantDoubleIsNotNearestItsDecimal"
    "6.62607015e-34|6.62607015e-34|3|constantTimesTenToHasNoExactDouble"
)

set(failed "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 text)
    list(GET fields 1 double)
    list(GET fields 2 power)
    list(GET fields 3 fault)
    set(defines "-DCONSTANT_TEXT=\"${text}\"" "-DCONSTANT_DOUBLE=${double}")
    if(NOT power STREQUAL "")
        list(APPEND defines "-DTIMES_TEN_TO=${power}")
    endif()
    execute_process(
        COMMAND ${CXX} -std=c++17 -fsyntax-only -I${SOURCE_DIR} ${defines}
                ${CMAKE_CURRENT_LIST_DIR}/constant_written.cpp
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(fault STREQUAL "")
        if(NOT result EQUAL 0)
            string(APPEND failed "\n\"${text}\" ${double} ${power}: refused\n${output}")
        endif()
    elseif(result EQUAL 0)
        string(APPEND failed "\n\"${text}\" ${double} ${power}: built, where ${fault} was due")
    elseif(NOT output MATCHES "${fault}")
        string(APPEND failed "\n\"${text}\" ${double} ${power}: refused, but not for ${fault}\n${output}")
    else()
        message(STATUS "\"${text}\" ${double} ${power}: refused, ${fault}")
    endif()
endforeach()
if(NOT failed STREQUAL "")
    message(FATAL_ERROR "${failed}")
endif()
