# The pixel-art builder refuses bad art while compiling: each fixture must
# fail to compile, and the diagnostic must name its fault.
set(pixel_art_fixtures
    row_has_wrong_width PixelArtRowHasWrongWidth
    unknown_colour_key PixelArtUnknownColourKey
    transparency_in_bitmap PixelArtUnknownColourKey
    row_missing PixelArtRowMissing)
while(pixel_art_fixtures)
  list(POP_FRONT pixel_art_fixtures fixture fault)
  add_test(NAME PixelArtRejects.${fixture}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I${PROJECT_SOURCE_DIR}
                   ${CMAKE_CURRENT_LIST_DIR}/pixel_art_rejects/${fixture}.cpp)
  set_tests_properties(PixelArtRejects.${fixture} PROPERTIES PASS_REGULAR_EXPRESSION ${fault})
endwhile()
