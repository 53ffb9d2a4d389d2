#pragma once

// Marks what drawdatatools exports; the library is built with hidden visibility.
#define QRXGLUTILS_API __attribute__((visibility("default")))
