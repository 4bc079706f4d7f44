# A Debug build of the student's tools builds the routine with AddressSanitizer and UBSan where the
# compiler has them, so that check-exercise names what C++ leaves undefined, such as a number
# added to a text, at its line. Where none runs, nothing changes.
include(CheckCXXSourceRuns)
if(MSVC)
    set(PHANOI_ROUTINE_SANITIZERS /fsanitize=address)
    # Its run-time checks and AddressSanitizer exclude each other.
    string(REGEX REPLACE "/RTC[1csu]*" "" CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
else()
    # With the debug information that maps the sanitizer's report to the routine's lines, also
    # where the rest of the build has none.
    set(PHANOI_ROUTINE_SANITIZERS -fsanitize=address -fsanitize=undefined -fno-sanitize=vptr
        -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
endif()
if(NOT CMAKE_CROSSCOMPILING)
    list(JOIN PHANOI_ROUTINE_SANITIZERS " " CMAKE_REQUIRED_FLAGS)
    set(CMAKE_REQUIRED_LINK_OPTIONS ${PHANOI_ROUTINE_SANITIZERS})
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_runs([[
        #include <sanitizer/asan_interface.h>
        void reported(const char *)
        {
            __asan_get_report_description();
            __asan_get_report_access_type();
        }
        int main() { __asan_set_error_report_callback(&reported); }
    ]] PHANOI_ROUTINE_SANITIZERS_RUN)
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    unset(CMAKE_REQUIRED_QUIET)
    if(NOT PHANOI_ROUTINE_SANITIZERS_RUN)
        message(STATUS "phanoi: no AddressSanitizer runs with this compiler; a Debug build checks the routine as any other")
    endif()
endif()

# Builds a trial's window unit and the trial with the sanitizers, where condition (a generator
# expression) holds; the trial then tells its judge what they catch. The unit must be a library of
# objects: linked ahead of every library, its copies of the header functions it calls (Qt's among
# them) are the ones the program keeps, and they check what they read. hooks is the trial's
# source that hands their reports on.
function(sanitize_routine trial window_unit condition hooks)
    if(NOT PHANOI_ROUTINE_SANITIZERS_RUN)
        return()
    endif()
    set(flags "$<${condition}:${PHANOI_ROUTINE_SANITIZERS}>")
    target_compile_options(${window_unit} PRIVATE "${flags}")
    target_compile_options(${trial} PRIVATE "${flags}")
    target_link_options(${trial} PRIVATE "${flags}")
    target_sources(${trial} PRIVATE "$<${condition}:${hooks}>")
endfunction()
