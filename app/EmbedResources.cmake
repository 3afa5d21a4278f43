# Writes a C++ source holding the bytes of every file under RESOURCE_DIR, so the
# program needs no files at run time. Run as: cmake -DRESOURCE_DIR=… -DOUTPUT=… -P EmbedResources.cmake
file(GLOB_RECURSE files RELATIVE ${RESOURCE_DIR} ${RESOURCE_DIR}/*)
list(SORT files)
set(body "")
set(table "")
set(index 0)
foreach(rel IN LISTS files)
  file(READ ${RESOURCE_DIR}/${rel} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND body "const unsigned char k${index}[] = {\n${bytes}0x00};\n")
  string(APPEND table "        {\"${rel}\", k${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from resources/ at build time; do not edit.
#include \"app/EmbeddedResources.h\"

namespace {
${body}} // namespace

namespace plush::app {

const std::vector<EmbeddedResource>& EmbeddedResources() {
    static const std::vector<EmbeddedResource> table = {
${table}    };
    return table;
}

} // namespace plush::app
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
