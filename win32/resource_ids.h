#pragma once

// Identifiers of the program's resources.
#define IDI_SORBANE 1
#define IDI_GAGNE 101
#define IDI_PERDU 102
