# The font sheet tool must keep drawing its sheet.
add_test(NAME gfx.font_sheet COMMAND font_sheet ${CMAKE_BINARY_DIR}/font_sheet.png)
