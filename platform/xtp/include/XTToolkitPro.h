#pragma once

// Stand-in of the control kit: the controls the add-on modules use.

#include <XTPTaskDialog.h>
