#pragma once
// The folder in which maps are opened and saved, kept in path.txt in the user folder.

#include <string>

#include "core/dialog_port.h"
#include "state/app_dir.h"

namespace vellumar {

// The folder text at start-up: path.txt with every CR LF pair removed, or the MyMaps
// folder when that leaves nothing (missing, empty or unreadable file).
std::string startup_save_load_folder(const AppDir& app_dir, DialogPort& dialogs);

// The folder chooser's "OK": replaces path.txt with the chosen folder and one CR LF. Each
// step goes on whatever failed before; returns the text for the folder field.
std::string store_save_load_folder(const std::string& folder, const AppDir& app_dir,
                                   DialogPort& dialogs);

}  // namespace vellumar
