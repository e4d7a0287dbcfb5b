set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(TOMEWALKER_WERROR "Treat warnings as errors" ON)
option(TOMEWALKER_SANITIZE "Build with ASan and UBSan" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-adds would make the formulas differ from one processor to the next.
add_compile_options(-ffp-contract=off -fno-semantic-interposition)
# Designated initialisers leave out what keeps its default, and GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(TOMEWALKER_WERROR)
    add_compile_options(-Werror)
endif()

if(TOMEWALKER_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(${sanitizers})
endif()

# Sets `variable` to the C++ files below `folder`, leaving out any main.cpp.
function(tomewalker_sources variable folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Compiles the target's files of each folder as one unit. They mostly include the same headers, so a full build and
# clang-tidy take a third of the time. The price is that the names private to a file must be unique in its folder.
function(tomewalker_unite_folders target)
    get_target_property(files ${target} SOURCES)
    list(FILTER files INCLUDE REGEX "\\.cpp$")
    foreach(file IN LISTS files)
        cmake_path(ABSOLUTE_PATH file NORMALIZE)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${file} isGenerated)
        if(NOT isGenerated)
            cmake_path(GET file PARENT_PATH folder)
            cmake_path(GET folder FILENAME group)
            set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group})
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
