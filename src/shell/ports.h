#pragma once
// The platform as the main window reaches it. The program passes real Qt ports; tests
// pass scripted fakes.

#include "core/dialog_port.h"
#include "core/event_loop_port.h"
#include "core/media_player.h"
#include "core/timer_port.h"

namespace vellumar {

struct Ports {
    DialogPort& dialogs;
    MediaPlayer& cue_player;
    MediaPlayer& music_player;
    EventLoopPort& event_loop;
    TimerPort& timers;
};

}  // namespace vellumar
