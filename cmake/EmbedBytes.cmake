# Writes a C++ source that holds a file's bytes as an array: cmake -DINPUT=FILE -DOUTPUT=SOURCE
# -DNAMESPACE=NAME -P EmbedBytes.cmake. The array is NAME::Bytes, its length NAME::ByteCount.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
get_filename_component(name ${INPUT} NAME)
file(WRITE ${OUTPUT} "// Made by the build from ${name}.\n#include <cstddef>\n#include <cstdint>\n\nnamespace ${NAMESPACE} {\nextern const std::uint8_t Bytes[];\nextern const std::size_t ByteCount;\nconst std::uint8_t Bytes[] = {\n${bytes}};\nconst std::size_t ByteCount = sizeof(Bytes);\n}  // namespace ${NAMESPACE}\n")
