#!/usr/bin/env python3
"""Makes the game's sounds in data/sound/: menu and field effects with sox, three short music tracks
synthesised here, everything encoded to small mono MP3 files with lame.

Needs Debian's sox and lame (apt-get install sox lame); they are not needed to build or run the game.
The output is committed, so run this only to change the sounds:  python3 tools/make_sounds.py
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "data", "sound")
RATE = 22050
TMP = tempfile.mkdtemp(prefix="gwsnd_")


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def tmp(name):
    return os.path.join(TMP, name)


def sox_synth(out, *effects):
    """sox -n with a synth chain; effects is the rest of the command line."""
    run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", out] + [str(e) for e in effects])


def concat(out, parts):
    run(["sox", "-R"] + parts + [out])


def encode(wav, rel, bitrate=32):
    dst = os.path.join(OUT, rel + ".mp3")
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    run(["lame", "--quiet", "-m", "m", "-b", str(bitrate), "--resample", "22.05", wav, dst])


def fx(rel, *effects, bitrate=32):
    w = tmp(rel.replace("/", "_") + ".wav")
    sox_synth(w, *effects)
    encode(w, rel, bitrate)


def tones(rel, notes, wave_kind="square", gain=-8, gap=0.0):
    """A short tune of (seconds, frequency) notes, each faded out."""
    parts = []
    for i, (dur, freq) in enumerate(notes):
        p = tmp("%s_%d.wav" % (rel.replace("/", "_"), i))
        sox_synth(p, "synth", dur, wave_kind, freq, "fade", "q", 0.003, dur, dur * 0.6, "gain", gain,
                  "pad", 0, gap)
        parts.append(p)
    w = tmp(rel.replace("/", "_") + ".wav")
    concat(w, parts)
    encode(w, rel)


def menu_sounds():
    fx("ui/latch_click", "synth", 0.035, "square", 2200, "fade", "q", 0.001, 0.035, 0.03, "gain", -10)
    tones("ui/latch_lock", [(0.05, 660), (0.09, 990)], gain=-9)


def custom_sounds():
    fx("game/custom/explosion", "synth", 1.0, "brownnoise", "lowpass", 700, "fade", "q", 0.004, 1.0, 0.85,
       "overdrive", 8, "reverb", 30, "gain", -1)
    tones("game/custom/gun", [(0.06, 330), (0.06, 440), (0.1, 660)], gain=-8)
    tones("game/custom/hp", [(0.07, 523.25), (0.07, 659.25), (0.07, 783.99), (0.14, 1046.5)], "triangle", -4)
    tones("game/custom/gold", [(0.05, 987.77), (0.16, 1318.5)], gain=-9)
    tones("game/custom/chekpoint", [(0.1, 523.25), (0.1, 783.99), (0.1, 1046.5), (0.3, 1567.98)], "triangle",
          -4)
    fx("game/custom/chop", "synth", 0.11, "brownnoise", "lowpass", 260, "fade", "q", 0.002, 0.11, 0.09,
       "gain", 4)


def material_sounds():
    # (material, hit variants, step variants): each variant a sox synth chain of its own pitch or colour.
    sets = {
        "steel": (
            [["synth", 0.3, "pluck", f, "highpass", 600, "fade", "q", 0.001, 0.3, 0.27, "gain", -3]
             for f in (1180, 1420, 1650)],
            [["synth", 0.08, "pluck", f, "highpass", 900, "fade", "q", 0.001, 0.08, 0.07, "gain", -14]
             for f in (900, 1100)]),
        "meat": (
            [["synth", 0.16, "brownnoise", "lowpass", c, "fade", "q", 0.001, 0.16, 0.14, "gain", 3]
             for c in (420, 520, 360)],
            [["synth", 0.07, "brownnoise", "lowpass", c, "fade", "q", 0.001, 0.07, 0.06, "gain", -6]
             for c in (300, 380)]),
        "wood": (
            [["synth", 0.14, "pluck", f, "bandpass", 600, 300, "fade", "q", 0.001, 0.14, 0.12, "gain", 4]
             for f in (240, 300, 270)],
            [["synth", 0.07, "pluck", f, "bandpass", 500, 300, "fade", "q", 0.001, 0.07, 0.06, "gain", -4]
             for f in (200, 230)]),
        "stone": (
            [["synth", 0.17, "pinknoise", "bandpass", c, 500, "fade", "q", 0.001, 0.17, 0.15, "gain", -2]
             for c in (900, 1100, 750)],
            [["synth", 0.07, "pinknoise", "bandpass", c, 400, "fade", "q", 0.001, 0.07, 0.06, "gain", -12]
             for c in (800, 950)]),
        "dirt": (
            [["synth", 0.2, "brownnoise", "lowpass", c, "fade", "q", 0.002, 0.2, 0.17, "gain", 2]
             for c in (240, 300, 200)],
            [["synth", 0.09, "brownnoise", "lowpass", c, "fade", "q", 0.002, 0.09, 0.07, "gain", -6]
             for c in (220, 260)]),
    }
    for mat, (hits, steps) in sets.items():
        for i, chain in enumerate(hits):
            fx("game/materials/%s/hit/%s_hit_%d" % (mat, mat, i + 1), *chain, bitrate=24)
        for i, chain in enumerate(steps):
            fx("game/materials/%s/step/%s_step_%d" % (mat, mat, i + 1), *chain, bitrate=24)


def weapon_sounds():
    shots = {
        "lite": [["synth", 0.12, "whitenoise", "highpass", h, "fade", "q", 0.001, 0.12, 0.1, "gain", -6]
                 for h in (1400, 1800)],
        "middle": [["synth", 0.22, "whitenoise", "lowpass", c, "overdrive", 6, "fade", "q", 0.001, 0.22, 0.19,
                    "gain", -4] for c in (2600, 3200)],
        "laser": [["synth", 0.26, "sine", sweep, "fade", "q", 0.002, 0.26, 0.2, "gain", -5]
                  for sweep in ("1900:280", "2300:360")],
        "heavy": [["synth", 0.55, "brownnoise", "lowpass", c, "overdrive", 12, "fade", "q", 0.002, 0.55, 0.45,
                   "reverb", 20, "gain", -1] for c in (700, 900)],
    }
    for name, chains in shots.items():
        for i, chain in enumerate(chains):
            fx("game/weapons/%s/shot/%s_shot_%d" % (name, name, i + 1), *chain, bitrate=24)
        # Reload: a click, a pause and a heavier clack, pitched by the set.
        base = {"lite": 2400, "middle": 1800, "laser": 1300, "heavy": 900}[name]
        parts = []
        for j, (dur, f, g) in enumerate([(0.03, base, -10), (0.05, base * 0.6, -6)]):
            p = tmp("%s_reload_%d.wav" % (name, j))
            sox_synth(p, "synth", dur, "square", f, "fade", "q", 0.001, dur, dur * 0.8, "gain", g,
                      "pad", 0, 0.12 if j == 0 else 0)
            parts.append(p)
        w = tmp("%s_reload.wav" % name)
        concat(w, parts)
        encode(w, "game/weapons/%s/reload/%s_reload_1" % (name, name), 24)


# Music: small chiptune loops made here, note by note.
NOTE = {n: i for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}


def freq(name):
    """'A4' -> 440 Hz; '-' is a rest."""
    if name == "-":
        return 0.0
    n, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((NOTE[n] + 12 * (octave - 4) - 9) / 12)


def voice(buf, start, dur, f, kind, amp):
    n = int(dur * RATE)
    s0 = int(start * RATE)
    if f <= 0:
        return
    attack, release = int(0.005 * RATE), int(min(0.08, dur * 0.5) * RATE)
    for i in range(n):
        t = i / RATE
        ph = (t * f) % 1.0
        if kind == "pulse":
            v = 1.0 if ph < 0.35 else -1.0
        elif kind == "tri":
            v = 4 * abs(ph - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * ph)
        env = min(1.0, i / attack) if attack else 1.0
        if i > n - release:
            env *= (n - i) / release
        j = s0 + i
        if j < len(buf):
            buf[j] += v * amp * env


def noise_hit(buf, start, dur, amp, rng):
    n, s0 = int(dur * RATE), int(start * RATE)
    for i in range(n):
        j = s0 + i
        if j < len(buf):
            buf[j] += (rng.random() * 2 - 1) * amp * (1 - i / n) ** 3


def track(rel, bpm, melody, bass, bars_repeat, seed):
    beat = 60.0 / bpm
    step = beat / 2  # eighth notes
    length = len(melody) * step * bars_repeat
    buf = [0.0] * int(length * RATE + RATE * 0.2)
    rng = random.Random(seed)
    for r in range(bars_repeat):
        off = r * len(melody) * step
        for i, m in enumerate(melody):
            voice(buf, off + i * step, step * 0.9, freq(m), "pulse", 0.16)
        for i, b in enumerate(bass):
            voice(buf, off + i * step * 2, step * 1.9, freq(b), "tri", 0.3)
        for i in range(len(melody)):
            noise_hit(buf, off + i * step, 0.03 if i % 2 else 0.08, 0.05 if i % 2 else 0.12, rng)
    w = tmp(rel.replace("/", "_") + ".wav")
    with wave.open(w, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        peak = max(1e-9, max(abs(v) for v in buf))
        g = 0.85 / peak
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * g)) * 32767)) for v in buf))
    encode(w, rel, 32)


def music():
    track("music/01_lantern_run", 132,
          "E5 G5 A5 - G5 E5 D5 - E5 G5 A5 C6 B5 A5 G5 - A5 C6 D6 - C6 A5 G5 - E5 G5 A5 G5 E5 D5 C5 -".split(),
          "A2 A2 E2 E2 F2 F2 G2 G2 A2 A2 E2 E2 F2 G2 A2 A2".split(), 2, 1)
    track("music/02_moss_tunnels", 104,
          "D5 - F5 A5 - G5 F5 E5 D5 - A4 - C5 D5 - - F5 - A5 C6 - A5 G5 F5 E5 - C5 - D5 - - -".split(),
          "D2 D2 A2 A2 C3 C3 G2 G2 D2 D2 A2 A2 A#2 A#2 A2 A2".split(), 2, 2)
    track("music/03_iron_stairs", 150,
          "C5 C5 G5 - F5 D#5 D5 - C5 C5 G5 A#5 G5 F5 D#5 - D#5 F5 G5 - A#5 G5 F5 D#5 D5 D#5 F5 D5 C5 - - -".split(),
          "C2 C3 C2 C3 G#1 G#2 A#1 A#2 C2 C3 C2 C3 G#1 A#1 C2 C2".split(), 2, 3)


def main():
    for tool in ("sox", "lame"):
        if not shutil.which(tool):
            sys.exit("needs %s: apt-get install sox lame" % tool)
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    try:
        menu_sounds()
        custom_sounds()
        material_sounds()
        weapon_sounds()
        music()
    finally:
        shutil.rmtree(TMP, ignore_errors=True)
    total = 0
    for dirpath, _, files in os.walk(OUT):
        for n in files:
            total += os.path.getsize(os.path.join(dirpath, n))
    print("data/sound: %d bytes" % total)


if __name__ == "__main__":
    main()
