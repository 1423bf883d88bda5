# SPDX-License-Identifier: GPL-3.0-or-later
# zorvik_embed_text(TARGET FUNCTION FILE): compiles the text FILE into
# TARGET as `std::string_view zorvik::FUNCTION()`, so that the data files a
# core library draws from travel inside the program and need no lookup at
# run time. The text is UTF-8 as written; it must not hold ")zorvik".
function(zorvik_embed_text target function file)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DOUTPUT=${generated} -DFUNCTION=${function}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedTextWrite.cmake
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/EmbedTextWrite.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${generated})
endfunction()
