// libFuzzer target for the save reader: any bytes, as any record, and as the save
// tool's dump. Everything but a clean refusal (a crash, a sanitizer report, an
// exception other than the decoder's) is a finding.
//   build-fuzz/tests/fuzz_save_reader -max_len=8192 CORPUS_DIR SEED_DIR
#include "data/SaveRecordCodec.h"
#include "data/SaveRecordJson.h"
#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Document.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::nrbf::Document document;
    try {
        document = platform::nrbf::Document::Parse(bytes);
    } catch (const platform::nrbf::DecodeError&) {
        return 0;
    }
    std::apply([&](auto... record) { (game::SaveRecordCodec::Decode<decltype(record)>(document), ...); },
               game::SaveRecordTypes{});
    try {
        game::SaveRecordJson::Print(game::SaveRecordJson::Dump(bytes));
    } catch (const game::SaveRecordJson::Error&) {
    }
    return 0;
}
