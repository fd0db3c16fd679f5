// A row of up to 64 blocks as a bit mask: now in the Qt-free layer.
#pragma once
#include "render/bloecke.hpp"
