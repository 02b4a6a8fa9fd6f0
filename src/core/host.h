// The world around the engine, in one class a host implements. The engine
// itself reaches each part through the narrow interface its caller needs
// (Machine::loop, screen, speaker, editor, workbench). The workbench
// implements it with widgets and real time; ziglet-run with an in-memory
// editor, a virtual clock and scripted keys. The engine never asks which one
// it has.
#pragma once

#include "core/editor.h"
#include "core/event_loop.h"
#include "core/screen.h"
#include "core/speaker.h"
#include "core/workbench.h"

namespace ziglet {

class Host : public EventLoop, public Screen, public Speaker, public Editor, public Workbench {};

}  // namespace ziglet
