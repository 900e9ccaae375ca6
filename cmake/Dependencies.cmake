# Third-party libraries. All of them come from the Debian packages in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(assimp REQUIRED IMPORTED_TARGET assimp)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(glfw REQUIRED IMPORTED_TARGET glfw3)
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
# The C++ build of Lua: its errors unwind C++ frames.
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.4-c++)

find_package(glm REQUIRED)

# Dear ImGui is a static library with global state. qRender alone links it, and exports it, so that there is one
# context; everyone else takes only the headers.
add_library(imgui::headers INTERFACE IMPORTED)
target_include_directories(imgui::headers INTERFACE ${imgui_INCLUDE_DIRS})
