# How the library's floors and the programs of the suite are held apart in
# the build, and how a program is declared: its sources, the library targets
# of lib/ it links, and the names under which it is laid out in a data
# directory.
#
#   suite_program(<executable>
#                 PROFILE <file>          the program's profile
#                                         (app/program_profile.h): a source of its
#                                         folder that defines program_profiles::<executable>(),
#                                         built as the library <executable>_profile
#                 [LIBRARY <target>]      everything of the program but its main, as a
#                                         static library that tests can link; a second
#                                         program of the same folder names the same
#                                         library without SOURCES and shares it
#                 [SOURCES <file>...]     the library's sources (without LIBRARY, the
#                                         executable's)
#                 [MAIN <file>]           the executable's own source
#                 LINKS <target>...       the library targets of lib/ it uses (and the
#                                         module of its folder, below)
#                 [STARTED_AS <name>...]) its names in a data directory (default: the
#                                         executable's name)
#
# A program folder sees only lib/ and itself: its targets get the library's
# headers through the targets of lib/ they link, and their own folder's
# ("journal/posting.h") through an include root that holds that folder
# alone, so that an include of another program folder does not compile.
# The include paths are private: a test that reaches into a program folder
# names it with suite_program_headers.
#
# A folder of two programs keeps what both carry in a module of its own
# and each program in a folder inside it (statements/shared, with
# statements/quorvent and statements/conti):
#
#   suite_program_module(<target> SOURCES <file>... LINKS <target>...)
#
# declares the module as a static library that gives its own folder's
# headers ("statements/shared/statement_form.h") to the programs that link
# it. Only a program of the same folder may link it, and a program sees
# its own folder and the module, never the other program's folder.
#
# The names under which the programs are laid out are written to
# programs.txt beside the executables; tools/prepare_installation.sh links
# them into a data directory from there. The profiles of the programs are
# listed by suite_program_profiles, for the tools and tests that go over every
# program.

# An include root: a directory of the build that holds one folder of the
# source tree alone, as a link at the path `name` below it.
function(suite_include_root folder name out_var)
  set(source ${CMAKE_SOURCE_DIR}/${folder})
  if(NOT IS_DIRECTORY ${source})
    message(FATAL_ERROR "the folder ${folder} is missing")
  endif()
  set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
  # A folder inside a program folder keeps its path under the root
  # ("statements/shared").
  set(link ${root}/${name})
  get_filename_component(link_dir ${link} DIRECTORY)
  set(target "")
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
  endif()
  if(NOT target STREQUAL source)
    file(REMOVE ${link})
    file(MAKE_DIRECTORY ${link_dir})
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
  endif()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# The include root of a folder of the source tree, under its own path
# ("journal/posting.h", "statements/shared/statement_form.h").
function(suite_folder_include_root folder out_var)
  suite_include_root(${folder} ${folder} root)
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# A floor of the library, declared in its folder (lib/console, lib/records,
# lib/ui, lib/app): the target exports its own folder alone, under the name
# its includes use ("console/screen.h"). A floor sees the floors below it
# only through the targets it links (console <- records <- ui <- app), so
# that an include that climbs a floor does not compile.
function(suite_library_floor target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${folder} NAME)
  suite_include_root(${folder} ${name} root)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Gives a target outside the program folders (a test) the headers of the
# program folders named: suite_program_headers(journal_tests journal), or
# suite_program_headers(statements_tests statements/shared statements/conti).
function(suite_program_headers target)
  foreach(folder IN LISTS ARGN)
    suite_folder_include_root(${folder} root)
    target_include_directories(${target} PRIVATE ${root})
  endforeach()
endfunction()

function(suite_program executable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIBRARY;MAIN;PROFILE" "SOURCES;LINKS;STARTED_AS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "suite_program(${executable}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_PROFILE)
    message(FATAL_ERROR "suite_program(${executable}): PROFILE names no source of the program's profile")
  endif()
  if(NOT arg_LINKS)
    message(FATAL_ERROR "suite_program(${executable}): LINKS names no library target")
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(library IN LISTS arg_LINKS)
    if(NOT TARGET ${library})
      message(FATAL_ERROR "suite_program(${executable}): ${library} is no library target")
    endif()
    get_target_property(module_home ${library} SUITE_MODULE_HOME)
    if(module_home AND NOT folder MATCHES "^${module_home}/")
      message(FATAL_ERROR "suite_program(${executable}): ${library} is the module of ${module_home}/, "
                          "which ${folder}/ may not use")
    endif()
  endforeach()
  suite_folder_include_root(${folder} own_headers)

  # The program's profile, apart from the rest of the program so that a
  # tool that goes over every program's profile links the profiles alone.
  set(profile ${executable}_profile)
  add_library(${profile} STATIC ${arg_PROFILE})
  target_include_directories(${profile} PRIVATE ${own_headers})
  target_link_libraries(${profile} PUBLIC app)
  list(APPEND arg_LINKS ${profile})
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAM_PROFILES ${executable})

  if(arg_LIBRARY)
    if(arg_SOURCES)
      add_library(${arg_LIBRARY} STATIC ${arg_SOURCES})
      target_include_directories(${arg_LIBRARY} PRIVATE ${own_headers})
      target_link_libraries(${arg_LIBRARY} PUBLIC ${arg_LINKS})
    elseif(NOT TARGET ${arg_LIBRARY})
      message(FATAL_ERROR "suite_program(${executable}): the library ${arg_LIBRARY} has no SOURCES")
    endif()
    if(NOT arg_MAIN)
      message(FATAL_ERROR "suite_program(${executable}): a program with a LIBRARY needs its MAIN")
    endif()
    add_executable(${executable} ${arg_MAIN})
    target_link_libraries(${executable} PRIVATE ${arg_LIBRARY} ${arg_LINKS})
  else()
    add_executable(${executable} ${arg_MAIN} ${arg_SOURCES})
    target_link_libraries(${executable} PRIVATE ${arg_LINKS})
  endif()
  target_include_directories(${executable} PRIVATE ${own_headers})

  if(NOT arg_STARTED_AS)
    set(arg_STARTED_AS ${executable})
  endif()
  list(JOIN arg_STARTED_AS " " names)
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAM_NAMES "${executable} ${names}")
endfunction()

function(suite_program_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES OR NOT arg_LINKS)
    message(FATAL_ERROR "suite_program_module(${target}): SOURCES and LINKS, nothing else")
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(home ${folder} DIRECTORY)
  if(NOT home)
    message(FATAL_ERROR "suite_program_module(${target}): a module lives in a folder inside a program folder")
  endif()
  suite_folder_include_root(${folder} own_headers)
  add_library(${target} STATIC ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${own_headers})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  set_target_properties(${target} PROPERTIES SUITE_MODULE_HOME ${home})
endfunction()

# A library that lists the profile of every program declared so far, in the
# order of their declaration: program_profiles::every_profile() (tools/program_profiles.h),
# made from the build's list of programs, so that a tool or test that goes
# over every program needs no list of its own.
function(suite_program_profiles target header_dir)
  get_property(programs GLOBAL PROPERTY SUITE_PROGRAM_PROFILES)
  set(declarations "")
  set(profiles_listed "")
  set(profiles "")
  foreach(program IN LISTS programs)
    string(APPEND declarations "const app::ProgramProfile& ${program}();\n")
    string(APPEND profiles_listed "      &${program}(),\n")
    list(APPEND profiles ${program}_profile)
  endforeach()
  set(source ${CMAKE_BINARY_DIR}/program_profiles/every_program_profile.cpp)
  file(GENERATE OUTPUT ${source} CONTENT
"// Made by the build from its list of programs (cmake/suite_program.cmake).
#include \"program_profiles.h\"

namespace program_profiles {

${declarations}
std::span<const app::ProgramProfile* const> every_profile() {
  static const app::ProgramProfile* const profiles[] = {
${profiles_listed}  };
  return profiles;
}

}  // namespace program_profiles
")
  add_library(${target} STATIC ${source} ${ARGN})
  target_include_directories(${target} PUBLIC ${header_dir})
  target_link_libraries(${target} PUBLIC ${profiles} app)
endfunction()

# programs.txt beside the executables: a line per program, the executable
# and the names it is laid out under.
function(suite_write_program_names)
  get_property(lines GLOBAL PROPERTY SUITE_PROGRAM_NAMES)
  list(JOIN lines "\n" text)
  file(GENERATE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/programs.txt CONTENT "${text}\n")
endfunction()
