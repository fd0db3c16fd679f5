// Filling pixels in one colour: now in the Qt-free layer.
#pragma once
#include "render/pixelfuellen.hpp"
