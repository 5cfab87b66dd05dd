# quarvel_find_python(<variable> <module>...): the Python 3 interpreter that the
# test-data readers run on, found through CMake's FindPython. A machine may
# hold several (a version manager's shim ahead of the system's own); the first
# one on the search path that can import every listed module is taken, so the
# readers installed with the Debian packages are found. With none, the one
# FindPython gave is kept and a warning names the missing modules; the tests
# that need them then fail, they are not skipped.
function(quarvel_find_python variable)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(imports "import sys")
    foreach(module ${ARGN})
        string(APPEND imports "; import ${module}")
    endforeach()
    set(candidates ${Python3_EXECUTABLE})
    string(REPLACE ":" ";" path_dirs "$ENV{PATH}")
    foreach(dir ${path_dirs})
        if(EXISTS "${dir}/python3" AND NOT "${dir}/python3" IN_LIST candidates)
            list(APPEND candidates "${dir}/python3")
        endif()
    endforeach()
    foreach(candidate ${candidates})
        execute_process(COMMAND "${candidate}" -c "${imports}"
                        RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
        if(NOT failed)
            set(${variable} "${candidate}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(WARNING "No Python 3 on the search path imports ${ARGN}; "
                    "install the packages of deps/debian-packages-test.txt")
    set(${variable} "${Python3_EXECUTABLE}" PARENT_SCOPE)
endfunction()
