#pragma once

// Glossary: the names this program keeps, and what they stand for. Nothing to include; read it
// once before the code.
//
// Classes
//   LUnitControl        the parameter model over the device state image (DeviceStateImage):
//                       its getters read the image, its setters store a value for a channel's
//                       link group and send the matching command (src/model).
//   LCmd, CM_MCS_*      one command or reply (address, code, payload); each CM_MCS_<NAME>
//                       class fixes one command code and fills its payload (src/link).
//   BSTM                a frame of bytes (std::vector<std::uint8_t>); link queues hold them.
//   LComm, LUsb, LNet   the serial, USB HID and network links; the *Proc classes add the send
//                       queue, idle poll and reply assembly.
//   Plot                the response-curve model of one view: filter sections on the 4096-point
//                       frequency grid and their total (src/curves).
//   LMyFFTDrawHpLp6dB   the response plot: draws a Plot's curves with band markers and
//                       readouts; LMyFFTDrawPhase is its phase twin.
//   LProgressBar        a segmented level meter or activity lamp.
//   TMyPEQType8         the band table of a channel page (TMyPEQ* are its variants).
//   TfmMain, Tfm*       the main window and the dialogs; fm* names their single instances.
//
// Value codes, as the device holds them
//   ChannelIndex        0..2 InA..InC, 3..8 Out1..Out6.
//   FrequencyIndex      0..300 on a 1/30-octave grid, 170 = 1 kHz.
//   QIndex              0..100 into the Q table, 16 = 1.0.
//   BandGainCode        0..240 in 0.1 dB steps, 120 = 0 dB.
//   LevelCode           a gain or mix level as its slider position + 280.
//   DelaySamples        0..65280 at 96 kHz.
//
// Control names: a kind prefix, a role and a channel suffix ("In" + A..C, "Out" + 1..6), so
// isGainInA is InA's gain track bar. Prefixes:
//   is track bar           cvd value edit          rzb bitmap button     rzc drop-down list
//   rzg group box          lb label                ud up-down            vrb power or push button
//   pb level meter or paint box                    fftDraw response plot peqPeq band table
//   ip transfer chart      im image                pl panel              tm timer
//
// Texts shown to the user come from the language tables by SID_* keys (Translator).
