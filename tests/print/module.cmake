# The sixel test reads the picture the sixel decoder writes.
target_link_libraries(test_print PRIVATE PNG::PNG)

# The printer table generator refuses a data file with a fault the table must not carry, and
# names the fault and its line.
function(printer_data_refused name message)
  add_test(NAME gen_printer_table.refuses_${name}
           COMMAND gen_printer_table ${CMAKE_SOURCE_DIR}/tests/data/print/faulty/${name}.txt
                   ${CMAKE_BINARY_DIR}/refused_${name}.cpp)
  set_tests_properties(gen_printer_table.refuses_${name} PROPERTIES
                       PASS_REGULAR_EXPRESSION "${name}.txt:${message}")
endfunction()
printer_data_refused(unclosed-placeholder "2: a '<' is not closed by a '>'")
printer_data_refused(end-byte "2: 0xFF ends a string")
printer_data_refused(misspelt-role "2: \"linestart\" is no command string's name")
printer_data_refused(missing-model " model 1 is not described")
printer_data_refused(model-twice "4: model 1 is described twice")
printer_data_refused(short-header "1: the raster header has eight values")
