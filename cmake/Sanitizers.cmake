# Sanitizer builds. VELMORA_SANITIZE (build-asan/, the compiler of the normal build): every target
# under AddressSanitizer and UndefinedBehaviorSanitizer, each report fatal, so a test with a finding
# fails. VELMORA_FUZZ (build-fuzz/, clang only): the same sanitizers with libFuzzer's coverage on
# the libraries, and the fuzz targets under fuzz/.
option(VELMORA_SANITIZE "Build everything under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMORA_FUZZ "Build the fuzz targets with libFuzzer (clang)" OFF)

if(VELMORA_SANITIZE OR VELMORA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CXX=clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
