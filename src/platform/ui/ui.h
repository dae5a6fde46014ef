// All that a screen needs of the UI layer. See docs/ui.md.
#pragma once

#include "platform/ui/component.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/text.h"
