// The readings menu and the eight readings it offers.
#pragma once

void menu1();
// The menu's title between its two rules, on rows 2 to 4; leaves attribute 15.
void banner();

void gene(short n);
void body();
void mar(short no);
void ldate();
void colour();
void gem(short no, short nn1);

void pec_name();
void pec1(short n);
void pec2(short n);
void pec3(short n);
void pec4(short n);
void pec5(short n);
void pec6(short n);
void pec7(short n);
void pec8(short n);
void pec9(short n);

void pec_date();
void pec_d1(short n);
void pec_d2(short n);
void pec_d3(short n);
void pec_d4(short n);
void pec_d5(short n);
void pec_d6(short n);
void pec_d7(short n);
void pec_d8(short n);
void pec_d9(short n);
