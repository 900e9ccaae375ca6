# quarn_add_library(<name> [PUBLIC <dependency>...] [PRIVATE <dependency>...] [EXCLUDE <subfolder>...])
#
# Builds the shared library <name> from every source file below the current folder, but those below an EXCLUDE
# subfolder. Its symbols are hidden unless marked with the library's export macro: QCORE_API for qCore, QRENDER_API
# for qRender, and so on.
#
# The sources are compiled as the object library <name>Objects. The library's own tests link that instead, so
# nothing has to be exported just to be tested.
function(quarn_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE;EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    foreach(folder ${arg_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    string(TOUPPER ${name}_API export_macro)

    add_library(${name}Objects OBJECT ${sources})
    target_link_libraries(${name}Objects PUBLIC ${arg_PUBLIC} ${arg_PRIVATE})

    add_library(${name} SHARED $<TARGET_OBJECTS:${name}Objects>)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)

    foreach(target ${name} ${name}Objects)
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_compile_definitions(${target} PUBLIC "${export_macro}=__attribute__((visibility(\"default\")))")
    endforeach()
endfunction()
