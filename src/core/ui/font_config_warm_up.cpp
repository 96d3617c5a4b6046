#include "core/ui/font_config_warm_up.h"

#include <dlfcn.h>

namespace vellumar {
namespace {

// Qt's own fonts come through fontconfig, which Qt's libraries bring into the process when it
// starts: the function is looked up there, with no headers of its own to build with. A Qt
// built without fontconfig leaves nothing to read ahead.
using FcInitFunction = int (*)();

FcInitFunction fc_init() {
    return reinterpret_cast<FcInitFunction>(::dlsym(RTLD_DEFAULT, "FcInit"));
}

}  // namespace

// Fontconfig keeps one configuration per process and makes it at most once, whichever thread
// asks first: Qt's later call finds it made.
FontConfigWarmUp::FontConfigWarmUp() {
    if (FcInitFunction init = fc_init()) reader_ = std::thread(init);
}

FontConfigWarmUp::~FontConfigWarmUp() { finish(); }

void FontConfigWarmUp::finish() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace vellumar
