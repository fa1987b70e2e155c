# What the tests of the program-start, sound and help services need beyond
# the folder's test program: Qt for the help window (found through its
# widgets), moc for their small Qt helpers, and the assembled help book.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
target_link_libraries(voldex_gui_tests PRIVATE Qt6::Widgets)
set_target_properties(voldex_gui_tests PROPERTIES AUTOMOC ON)
add_dependencies(voldex_gui_tests voldex_help_book)
target_compile_definitions(voldex_gui_tests PRIVATE
  VOLDEX_HELP_BOOK="${PROJECT_BINARY_DIR}/bin/VOLDEX.HLP")
