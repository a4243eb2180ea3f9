# The stroked fonts are generated from the Hershey data in data/fonts/ at build time.
add_executable(gen_stroke_fonts ${CMAKE_SOURCE_DIR}/tools/gen_stroke_fonts.cpp)
set(fc_stroke_fonts_cpp ${CMAKE_BINARY_DIR}/generated/gfx/stroke_fonts_data.cpp)
set(fc_stroke_font_files ${CMAKE_SOURCE_DIR}/data/fonts/rowmant.jhf
                         ${CMAKE_SOURCE_DIR}/data/fonts/rowmans.jhf
                         ${CMAKE_SOURCE_DIR}/data/fonts/futural.jhf)
add_custom_command(
  OUTPUT ${fc_stroke_fonts_cpp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/gfx
  COMMAND gen_stroke_fonts ${fc_stroke_fonts_cpp} ${fc_stroke_font_files}
  DEPENDS gen_stroke_fonts ${fc_stroke_font_files}
  COMMENT "Generating the stroked fonts from the Hershey data")
target_sources(fc_gfx PRIVATE ${fc_stroke_fonts_cpp})

# The font sheet: every font at the sizes and scales the chart uses, as a PNG.
add_executable(font_sheet ${CMAKE_SOURCE_DIR}/tools/font_sheet.cpp)
target_link_libraries(font_sheet PRIVATE fc_display fc_gfx)
