// The main loop: set-up of the network, settling of the switches, and the adaptive explicit
// Euler steps with halving on a wished switch change; plus the trace log "volmek.log".
#pragma once

#include "platform/checked.h"

namespace motor2 {

constexpr const char* kNombreLog = "volmek.log";
constexpr bool kLogActivo = false;  // no program writes trace lines
constexpr int kMaxPasadas = 100;    // settle passes before the switches are given up as unstable

// Trace lines on or off: kLogActivo at start-up; only tests switch it on.
extern bool LogActivo;

// Sets up, settles and steps; returns after an accepted ordinary step that ends beyond tFin.
void run();
// One trial step of length h (s) from t: the states with the inputs of t, the node voltages with
// those of t + h, the switch wishes recorded with t reading t + h (t is back at the step's start
// on return). h = 0 recomputes V and the wished switch states at t.
void runc(Float paso);
// Settles the switch states at t, then sets hMax, hMin and h from the stable-step bound.
// A network whose switches still change after kMaxPasadas passes ends with Horror.
void Estabilizar();
// L[k] = LAnt[k] for every switch k = 1..NL.
bool LlavesIguales();
// One trace line: t, switch states, states, node voltages, then the marker.
void EscribirEstado(char marca);

void VaciarLog();   // re-creates the log empty; the open log keeps receiving lines
void AbrirLog();    // creates the log empty and keeps it open
void CerrarLog();
void InstalarLog(); // AbrirLog, then the exit handler SalidaLog
void SalidaLog();
void Motor2Init();

}  // namespace motor2
