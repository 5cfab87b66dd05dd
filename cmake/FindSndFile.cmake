# libsndfile (Debian: libsndfile1-dev). Defines the imported target SndFile::SndFile.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(PC_SNDFILE QUIET sndfile)
endif()
find_path(SNDFILE_INCLUDE_DIR sndfile.h HINTS ${PC_SNDFILE_INCLUDE_DIRS})
find_library(SNDFILE_LIBRARY NAMES sndfile HINTS ${PC_SNDFILE_LIBRARY_DIRS})
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(SndFile DEFAULT_MSG SNDFILE_LIBRARY SNDFILE_INCLUDE_DIR)
if(SndFile_FOUND AND NOT TARGET SndFile::SndFile)
    add_library(SndFile::SndFile UNKNOWN IMPORTED)
    set_target_properties(SndFile::SndFile PROPERTIES
        IMPORTED_LOCATION "${SNDFILE_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${SNDFILE_INCLUDE_DIR}")
endif()
