// Entered values held as the decimal numbers a data file gives back.
#pragma once

namespace zuv::data {

// The double a data file gives back for v: v written with the 15 significant
// digits of the file and read again. A quotient or a product of decimals need
// not be that double (1999 x 0.01 is a hair above the file's 19.99); an
// entered value held so is the number its saved file holds, and a
// calculation started from the window reads the numbers zuv-calc reads.
double HeldDecimal(double v);

// An entered value rounded to `unit` by Cal_Marume mode 0 under the rounding
// method `marumeHouhou`, held as the decimal number it is (HeldDecimal).
// Every value an input page or dialog stores rounded goes through it.
double RoundedEntry(double x, double unit, int marumeHouhou);

}  // namespace zuv::data
