find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast INTERFACE IMPORTED)
target_include_directories(Recast INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part Recast Detour)
  find_library(${part}_LIBRARY ${part} REQUIRED)
  target_link_libraries(Recast INTERFACE ${${part}_LIBRARY})
endforeach()

find_file(QUIB_FONT_FILE Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis OTF dosis REQUIRED)
# Letters that the game's face lacks, such as those of a log line in another script, come from these, in order.
find_file(QUIB_SYMBOL_FONT_FILE DejaVuSans-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu REQUIRED)
find_file(QUIB_CJK_FONT_FILE wqy-microhei.ttc PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy REQUIRED)
set_source_files_properties(src/engine/ui/Font.cpp PROPERTIES
                            COMPILE_DEFINITIONS "QUIB_FONT_FILE=\"${QUIB_FONT_FILE}\";QUIB_FALLBACK_FONT_FILES=\"${QUIB_SYMBOL_FONT_FILE}:${QUIB_CJK_FONT_FILE}\""
                            SKIP_PRECOMPILE_HEADERS ON)
