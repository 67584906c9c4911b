# SPDX-License-Identifier: MIT
# OpenCV's core and imgproc as the target sethulp_opencv. On Linux Debian's shared libraries,
# whose -dev packages ship no CMake configuration; for Windows the static build that
# scripts/build-windows-opencv.sh makes, found through OpenCV_DIR.
add_library(sethulp_opencv INTERFACE)
if(CMAKE_CROSSCOMPILING)
    find_package(OpenCV 4.6 REQUIRED COMPONENTS core imgproc)
    target_link_libraries(sethulp_opencv INTERFACE opencv_imgproc opencv_core)
else()
    find_path(SETHULP_OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
    find_library(SETHULP_OPENCV_CORE opencv_core REQUIRED)
    find_library(SETHULP_OPENCV_IMGPROC opencv_imgproc REQUIRED)
    # As system headers: OpenCV 4.6's headers warn under C++20.
    target_include_directories(sethulp_opencv SYSTEM INTERFACE ${SETHULP_OPENCV_INCLUDE_DIR})
    target_link_libraries(sethulp_opencv INTERFACE ${SETHULP_OPENCV_IMGPROC} ${SETHULP_OPENCV_CORE})
endif()
