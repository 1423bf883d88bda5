# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a C++ file whose function FUNCTION returns the text of SOURCE.
file(READ ${SOURCE} text)
string(FIND "${text}" ")zorvik" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${SOURCE} holds \")zorvik\", which ends the embedded text")
endif()
file(WRITE ${OUTPUT}.new
  "// Generated from ${SOURCE}; edit that file.\n"
  "#include <string_view>\n"
  "namespace zorvik {\n"
  "std::string_view ${FUNCTION}()\n{\n"
  "    static constexpr char text[] = R\"zorvik(${text})zorvik\";\n"
  "    return {text, sizeof text - 1};\n}\n"
  "} // namespace zorvik\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
