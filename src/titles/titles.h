// The timed screens that open and close a run of consultations.
#pragma once

void title1();  // digit shower and the blinking title, 40 columns
void author();  // the two pages of credits
void title3();  // the closing screen; waits for one key
