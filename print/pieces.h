// The piece writers: each prints one section of the instructions.
#pragma once

#include <cstdint>

#include "print/job.h"

void printback(PrintJob& j);                    // back.cpp
void printfront(PrintJob& j);                   // front.cpp
void frontarmhole(PrintJob& j);                 // front.cpp: the front armhole step
void printsleeves(PrintJob& j);                 // sleeves.cpp
void shoulderseams(PrintJob& j, int16_t form);  // collar.cpp: 1 grafted, 2 sewn
void boatneck(PrintJob& j);                     // collar.cpp: boat-neck ribbing and seams
void cowlseam(PrintJob& j);                     // collar.cpp: cowl seam in the finishing
void buttonbands(PrintJob& j);                  // bands.cpp
void shawlcollar(PrintJob& j);                  // shawl.cpp
