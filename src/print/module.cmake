# The printer description table is generated from data/printer-descriptions.txt while building.
add_executable(gen_printer_table ${CMAKE_SOURCE_DIR}/tools/gen_printer_table.cpp)
set(fc_printer_table_cpp ${CMAKE_BINARY_DIR}/generated/print/printer_table.cpp)
add_custom_command(
  OUTPUT ${fc_printer_table_cpp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/print
  COMMAND gen_printer_table ${CMAKE_SOURCE_DIR}/data/printer-descriptions.txt ${fc_printer_table_cpp}
  DEPENDS gen_printer_table ${CMAKE_SOURCE_DIR}/data/printer-descriptions.txt
  COMMENT "Generating the printer description table from data/"
  VERBATIM)
target_sources(fc_print PRIVATE ${fc_printer_table_cpp})
