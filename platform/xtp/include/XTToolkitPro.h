#pragma once

// Stand-in of the control kit: the controls the add-on modules use.

#include <XTPButton.h>
#include <XTPReportControl.h>
#include <XTPResizeDialog.h>
#include <XTPTaskDialog.h>
