# The package pictures compiled into the program, by resource name.
set(COLORMARK_PICTURES
    RESISTOR1 RESISTOR2 RESISTOR3 RESISTOR4
)
