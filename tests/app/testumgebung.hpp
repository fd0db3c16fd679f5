// What the whole window test run shares: the boxes of the central error handler.
#pragma once
#include "tests/support/testdialoge.hpp"

// Records what escapes an event handler into the application's error handler.
sigmora::Testdialoge& fehlerprotokoll();
