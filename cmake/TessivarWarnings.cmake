# SPDX-License-Identifier: MIT
# Settings every target of the project shares: warnings, Qt's strict string rules,
# the sanitizers of the "asan" preset and the fuzzing instrumentation of the "fuzz" preset.

add_library(tessivar_build_flags INTERFACE)
target_compile_options(tessivar_build_flags INTERFACE -Wall -Wextra -Wpedantic)
if(TESSIVAR_WERROR)
    target_compile_options(tessivar_build_flags INTERFACE -Werror)
endif()
target_compile_definitions(tessivar_build_flags INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER)
if(TESSIVAR_SANITIZE)
    target_compile_options(tessivar_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                       -fno-sanitize-recover=undefined)
    target_link_options(tessivar_build_flags INTERFACE -fsanitize=address,undefined)
endif()
if(TESSIVAR_FUZZ)
    # Coverage for libFuzzer in every library; only the fuzz targets link its driver.
    target_compile_options(tessivar_build_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
