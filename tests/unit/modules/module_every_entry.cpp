// A module that has every family's init entry; each entry names itself in SETWISE_BOUND_ENTRY.
#include <cstdlib>

#define ENTRY(f) \
    extern "C" void Init##f##DLL() { setenv("SETWISE_BOUND_ENTRY", "Init" #f "DLL", 1); }

ENTRY(Solvek) ENTRY(Belvor) ENTRY(Ostrel) ENTRY(Nalvor) ENTRY(Parvik) ENTRY(Zorvan) ENTRY(Jastel)
ENTRY(Isvar) ENTRY(Wendal) ENTRY(Hennik) ENTRY(Kovrin) ENTRY(Corvish) ENTRY(Dravik) ENTRY(Kelmar)
ENTRY(Forsk) ENTRY(Quenmar) ENTRY(Marrek) ENTRY(Imbral) ENTRY(Yelvik) ENTRY(Helvik) ENTRY(Ulvric)
ENTRY(Rivask) ENTRY(Dunmar) ENTRY(Erwold) ENTRY(Faskin) ENTRY(Calvet) ENTRY(Abrel) ENTRY(Brisko)
ENTRY(Elvrin) ENTRY(Vantor) ENTRY(Tarven) ENTRY(Galmor) ENTRY(Ambrek) ENTRY(Jorvek) ENTRY(Gorvan)
ENTRY(Lorvin)
