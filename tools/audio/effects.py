"""Every sound effect, as a recipe named by its key. The more often a sound is heard, the softer and shorter it is."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from instruments import (bass, bell, between, coin, drum, faded, flute, glide, horn, marimba, metal, noise, pluck,
                         propeller, puff, timeline, whoosh, wood)
from mixing import mix, run, scatter, shower, wrapped

# Loudness of a sound's loudest fifth of a second.
BED, SOFT, PLAIN, BIG = -27, -24, -20, -17


@dataclass
class Effect:
    make: Callable
    level: int
    room: float
    loops: bool


EFFECTS = {}


def effect(key, level, make, room=0.16, loops=False):
    EFFECTS["sfx_" + key] = Effect(make, level, room, loops)


def coins(count, seconds):
    return shower(coin, "C6 D6 E6 G6 A6 C7", count, seconds)


def sparkle(count, seconds):
    return shower(bell, "G6 A6 C7 D7 E7", count, seconds, ring=0.3)


def rubble(count, seconds):
    def stone():
        return mix((0, puff(between(400, 1600), 0.015), 1), (0, wood("E4"), between(0, 0.4)))

    return scatter(stone, count, seconds)


def fanfare(lead_in, chord, step=0.13, hold=0.6):
    """Horns that walk up to a chord, which a drum and bells join."""
    arrival = len(lead_in.split()) * step
    return mix((0, run(horn, lead_in, step, seconds=step * 0.7), 0.9),
               (0, run(marimba, lead_in, step), 0.4),
               (arrival, run(horn, chord, 0, seconds=hold), 0.55),
               (arrival, drum("C3"), 0.6),
               (arrival, run(bell, "C6 E6 G6", 0.06), 0.35))


def coin_win(notes, count):
    return mix((0, run(marimba, notes, 0.075), 1), (0.04, coins(count, 0.06 * count), 0.5))


def bag_win(notes, count):
    arrival = len(notes.split()) * 0.075
    return mix((0, drum("G2"), 0.5), (0, coin_win(notes, count), 1), (arrival, run(bell, "C5 G5 E6", 0.02), 0.5))


def reel_whirr():
    ticks = [(index / 16, wood(("G4", "C5", "A4", "C5")[index % 4]), between(0.6, 1)) for index in range(32)]
    return wrapped(mix(*ticks), 2) + 0.035 * noise(2, 450, 1.5)


def reel_slowing():
    notes = "C5 D5 E5 G5 A5 C6 D6 E6".split()
    return mix(*[(0.09 * index + 0.012 * index ** 2, marimba(note, 0.6), 1) for index, note in enumerate(notes)])


def hammering():
    blows = [(0, "C5"), (0.17, "C5"), (0.34, "E5"), (0.68, "C5"), (0.85, "G4"), (1.02, "C5"), (1.36, "G5")]
    layers = [(start, mix((0, wood(note), 1), (0, drum("G3", 0.4), 0.5)), 1) for start, note in blows]
    return mix(*layers, (0.42, whoosh(1100, 1700, 0.22), 0.35), (1.1, whoosh(1700, 1100, 0.22), 0.35))


def fireworks():
    def rocket():
        return mix((0, glide("G5", "E6", 0.4), 0.08), (0.42, drum("A2", 1.3), 0.7), (0.42, puff(900, 0.1, 2.5), 0.7),
                   (0.5, sparkle(9, 0.7), 0.3))

    return mix(*[(start, rocket(), gain) for start, gain in [(0, 1), (0.7, 0.7), (1.2, 0.9), (2.2, 0.7), (2.9, 0.5)]])


def applause():
    claps = scatter(lambda: puff(between(900, 2000), 0.011, 1.2, 0.002), 170, 2.0)
    return mix((0, faded(claps, 0.35, 0.7), 1), (0, whoosh(600, 800, 1.7), 0.5), (0.3, glide("G5", "D6", 0.3), 0.07))


def zap():
    t = timeline(0.35)
    fizz = whoosh(900, 3000, 0.35) * (0.6 + 0.4 * np.sin(2 * np.pi * 45 * t))
    return mix((0, fizz, 1), (0, glide("C5", "C6", 0.25), 0.4), (0.18, run(bell, "G5 C6 G6", 0.04, ring=0.6), 0.6))


effect("common_click", SOFT, lambda: mix((0, wood("G5"), 0.5), (0, marimba("G4", 0.25), 1)), room=0.05)
effect("common_toggle", SOFT, lambda: run(marimba, "E5 A5", 0.055, ring=0.25), room=0.05)
effect("common_swipe", BED, lambda: whoosh(450, 1500, 0.3))
effect("common_star", PLAIN, lambda: mix((0, run(bell, "G5 C6", 0.06, ring=0.7), 1), (0.08, sparkle(3, 0.2), 0.2)))
effect("common_popup_open", SOFT, lambda: mix((0, glide("G4", "D5", 0.09), 1), (0.06, marimba("G5", 0.6), 0.7)))
effect("common_popup_close", SOFT, lambda: mix((0, glide("D5", "G4", 0.09), 1), (0.06, marimba("E4", 0.45), 0.7)))
effect("common_notification", PLAIN, lambda: mix(
    (0, run(bell, "E5 A5", 0.15), 1), (0, run(marimba, "A4 E5", 0.15), 0.5)))
effect("common_coins_fly", PLAIN, lambda: mix((0, whoosh(600, 1800, 0.5), 0.5), (0.1, coins(16, 0.9), 1)))
effect("common_spins_fly", PLAIN, lambda: mix(
    (0, whoosh(500, 1600, 0.5), 0.5),
    (0.05, mix(*[(0.09 * index, glide(note + "5", note + "6", 0.08), 1) for index, note in enumerate("CDEDGEAG")]), 1)))
effect("common_reward", BIG, lambda: mix(
    (0, run(pluck, "C4 G4 C5 E5 G5", 0.055, ring=1.5), 1), (0.28, run(bell, "C6 E6", 0.1), 0.7),
    (0.35, sparkle(6, 0.5), 0.2)))

effect("slots_button_down", SOFT, lambda: mix(
    (0, drum("C3", 0.5), 1), (0, wood("C5"), 0.5), (0, puff(1200, 0.01), 0.4)), room=0.05)
effect("slots_reel_spin", BED - 3, reel_whirr, loops=True)
effect("slots_reel_slow", SOFT, reel_slowing)
effect("slots_reel_stop", SOFT, lambda: mix(
    (0, drum("G3", 0.4), 0.8), (0, marimba("G4", 0.3), 0.6), (0, wood("D5"), 0.3)), room=0.05)
effect("slots_win_coin_1", SOFT + 1, lambda: coin_win("G5", 3))
effect("slots_win_coin_2", PLAIN - 1, lambda: coin_win("E5 G5", 6))
effect("slots_win_coin_3", PLAIN + 1, lambda: coin_win("C5 E5 G5 C6", 14))
effect("slots_win_bag_1", PLAIN - 1, lambda: bag_win("G4 C5", 7))
effect("slots_win_bag_2", PLAIN + 1, lambda: bag_win("G4 C5 E5 G5", 14))
effect("slots_win_bag_3", BIG, lambda: mix((0, fanfare("G4 C5 E5", "C4 E4 G4 G5"), 1), (0.3, coins(36, 1.7), 0.55)))
effect("slots_win_attack", BIG, lambda: mix(
    (0, run(horn, "A3 A3 E4", 0.12, seconds=0.08), 1), (0.36, run(horn, "A3 E4 A4", 0, seconds=0.35), 0.6),
    (0, run(drum, "A2 A2 E3 A2", 0.12), 0.55)), room=0.12)
effect("slots_spins_appear", PLAIN, lambda: mix(
    (0, run(pluck, "C5 D5 E5 G5 A5 C6", 0.05), 1), (0, whoosh(500, 2000, 0.45), 0.6)))
effect("slots_spins_lightning", PLAIN, zap)
effect("slots_spins_add", PLAIN, lambda: mix(
    (0, glide("C5", "G5", 0.09), 1), (0.07, run(bell, "G5 C6 E6", 0.06, ring=0.6), 0.8)))
effect("slots_shield_appear", PLAIN, lambda: mix(
    (0, whoosh(400, 1400, 0.3), 0.8), (0.15, run(metal, "C5 G5", 0.1, ring=1.4), 0.7)))
effect("slots_shield_fly", SOFT, lambda: mix((0, whoosh(600, 2200, 0.4), 1), (0.05, glide("G4", "G5", 0.33), 0.15)))
effect("slots_shield_add", PLAIN, lambda: mix(
    (0, metal("G5", 0.8), 0.7), (0, drum("C3", 0.5), 0.6), (0.07, bell("C6", 0.6), 0.6)))
effect("slots_shield_break", PLAIN, lambda: mix(
    (0, metal("E5", 0.5), 0.8), (0, puff(2000, 0.03), 0.6), (0.04, sparkle(7, 0.3), 0.5)))

effect("event_token", SOFT, lambda: mix((0, glide("E5", "A5", 0.06), 0.8), (0.05, bell("E6", 0.4), 0.7)))
effect("event_balloon_pop", PLAIN - 2, lambda: mix(
    (0, puff(1300, 0.014, 2.2, 0.002), 1), (0, glide("G4", "G5", 0.05), 1), (0.04, marimba("C6", 0.6), 0.5)))

effect("village_buy", PLAIN, lambda: mix(
    (0, wood("C5"), 0.6), (0.03, run(coin, "G6 E6 C6", 0.05), 0.7), (0.18, bell("G5", 0.6), 0.7)))
effect("village_build", PLAIN - 3, hammering, room=0.1)
effect("village_star_flight", SOFT, lambda: mix(
    (0, whoosh(700, 2600, 0.6), 0.7), (0, run(bell, "C6 D6 E6 G6 A6", 0.09, ring=0.35), 0.4)))
effect("village_complete", BIG, lambda: mix(
    (0, fanfare("C4 E4 G4", "F4 A4 C5", hold=0.35), 0.85), (0.91, fanfare("B4 C5 D5", "C4 G4 C5 E5", hold=1), 1),
    (1.4, sparkle(12, 1.1), 0.2)), room=0.25)
effect("village_salute", PLAIN - 1, fireworks, room=0.3)
effect("village_path", SOFT, lambda: mix((0, glide("G4", "C5", 0.05), 0.7), (0.02, marimba("C5", 0.35), 1)))
effect("village_unlock", PLAIN, lambda: mix(
    (0, run(wood, "E5 A5", 0.09), 0.8), (0.09, metal("A5", 0.25), 0.5), (0.22, run(bell, "C5 G5 C6 E6", 0.07), 0.7)))

effect("pet_hatch", BIG, lambda: mix(
    (0.1, run(wood, "A5 G5", 0.12), 0.6), (0.52, run(wood, "C6 G5 A5 G5 A5 C6", 0.1), 0.7),
    (1.3, puff(2200, 0.025), 0.9), (1.33, glide("C5", "C6", 0.12), 0.8),
    (1.5, run(bell, "E5 G5 C6 E6", 0.08), 0.7), (1.7, sparkle(6, 0.5), 0.2)))
effect("pet_feed", PLAIN, lambda: mix(
    *[(0.54 + 0.3 * bite, mix((0, puff(1400, 0.02), 1), (0, glide("E4", "C4", 0.08), 0.7)), 1) for bite in range(3)],
    (1.4, run(flute, "G5 C6", 0.11, seconds=0.08), 0.7)))
effect("pet_level_up", BIG, lambda: mix(
    (0, run(marimba, "C5 E5 G5 D5 G5 B5", 0.075), 0.9), (0.45, run(bell, "E5 G5 C6", 0.01), 0.6),
    (0.45, flute("C6", 0.4), 0.4)))

effect("gift_send", SOFT, lambda: mix((0, whoosh(600, 2000, 0.3), 0.7), (0.04, run(pluck, "G5 D6", 0.08, ring=0.6), 1)))
effect("gift_collect", PLAIN, lambda: mix(
    (0, glide("C4", "C5", 0.07), 1), (0.06, run(bell, "E5 G5 C6", 0.06, ring=0.7), 0.8)))

effect("combat_tap", SOFT, lambda: mix((0, wood("A5"), 0.6), (0, pluck("A4", 0.4), 1)), room=0.05)
effect("combat_plates", SOFT, lambda: mix((0, whoosh(400, 1100, 0.28), 1), (0.24, wood("A4"), 0.5)))
effect("combat_transfer", PLAIN - 2, lambda: mix(
    (0, whoosh(250, 1700, 1), 1), (0.15, run(pluck, "A3 C4 E4 A4 C5 E5", 0.09), 0.35)))
effect("combat_transit_back", PLAIN - 2, lambda: mix(
    (0, whoosh(1700, 250, 0.9), 1), (0.1, run(pluck, "G5 E5 C5 G4 E4 C4", 0.08), 0.35)))
effect("combat_multiplier_fly", SOFT, lambda: mix((0, whoosh(500, 2200, 0.45), 1), (0, glide("C5", "C6", 0.42), 0.25)))
effect("combat_multiplier_apply", BIG, lambda: mix(
    (0, drum("C3"), 0.9), (0, run(bell, "C5 G5 C6", 0.015), 0.6), (0.08, coins(9, 0.5), 0.5)))

effect("attack_plane_takeoff", PLAIN - 2, lambda: faded(propeller("A2", "E3", 1), 0.15, 0.5))
effect("attack_plane_idle", BED - 3, lambda: propeller("A2", "A2", 2), loops=True)
effect("attack_plane_fly", PLAIN - 2, lambda: mix(
    (0, faded(propeller("A2", "A3", 1.2, 28), 0.1, 0.7), 1), (0.1, whoosh(400, 1400, 1), 0.7)))
effect("attack_plane_fall", SOFT, lambda: mix((0, glide("E6", "A4", 0.8), 0.6), (0, whoosh(1800, 500, 0.8), 0.8)))
effect("attack_plane_hit", BIG, lambda: mix(
    (0, drum("A2", 1.8), 1), (0, puff(420, 0.13, 2.5), 1.2), (0.07, rubble(16, 0.8), 0.7)), room=0.22)
effect("attack_shield_appear", PLAIN, lambda: mix(
    (0, whoosh(400, 1500, 0.25), 0.8), (0.14, run(metal, "A4 E5", 0.07, ring=1.5), 0.7)))
effect("attack_shield_fall", BIG, lambda: mix(
    (0, metal("A4", 1.5), 1), (0, drum("A2"), 0.8), (0.25, run(metal, "E5 C5 A4", 0.13, ring=0.35), 0.35)))
effect("attack_complete", BIG, lambda: mix((0, fanfare("E4 G4 B4", "E4 G4 C5"), 1), (0.45, coins(10, 0.7), 0.35)))

effect("raid_symbol", BIG, lambda: mix(
    (0, run(pluck, "A3 C4 D4 E4", 0.11, ring=0.5), 1), (0, run(bass, "A2 E2", 0.22, ring=0.5), 0.4),
    (0.48, run(marimba, "A4 E5 A5", 0.03), 0.5)))
effect("raid_avatar_start", SOFT, lambda: mix((0, glide("A3", "A4", 0.2), 1), (0, whoosh(500, 1500, 0.3), 0.7)))
effect("raid_avatar_finish", SOFT, lambda: mix((0, drum("E3", 0.5), 1), (0, marimba("A4", 0.6), 0.7)))
effect("raid_hole_appear", SOFT, lambda: mix((0, glide("E4", "E5", 0.08), 1), (0, puff(600, 0.03), 0.6)))
effect("raid_shovel", PLAIN - 2, lambda: mix(
    (0, puff(1900, 0.03, attack=0.015), 1), (0, metal("E5", 0.12), 0.15), (0.04, drum("A2", 0.5), 0.5),
    (0.09, rubble(5, 0.18), 0.5)), room=0)
effect("raid_coins", PLAIN + 1, lambda: bag_win("E5 G5 C6", 12))
effect("raid_no_coins", PLAIN - 2, lambda: mix(
    (0, puff(500, 0.06), 0.6), (0.03, run(flute, "E4 C4", 0.19, seconds=0.16), 1)))
effect("raid_coins_fly", SOFT, lambda: mix((0, whoosh(600, 2000, 0.4), 1), (0.05, coins(4, 0.3), 0.3)))
effect("raid_coins_add", PLAIN - 2, lambda: run(coin, "C6 D6 C6 E6 D6 G6 E6 A6 G6 C7", 0.055))
effect("raid_audience", SOFT, applause, room=0.35)
effect("raid_complete", BIG, lambda: fanfare("G4 A4", "E4 G4 C5"))
effect("raid_perfect", BIG, lambda: mix(
    (0, fanfare("C4 E4 G4 C5 D5", "C4 G4 C5 E5", 0.1, 0.9), 1), (0.6, sparkle(14, 1.1), 0.25)), room=0.25)

effect("shop_buy", PLAIN + 1, lambda: mix(
    (0, wood("G4"), 0.7), (0.04, coins(5, 0.2), 0.5), (0.14, run(bell, "G5 C6 E6", 0.03), 0.7)))
effect("shop_popup_open", PLAIN, lambda: mix((0, run(pluck, "G4 C5 E5 G5", 0.05), 1), (0.18, sparkle(5, 0.4), 0.25)))
effect("shop_popup_close", SOFT, lambda: run(pluck, "G5 E5 C5", 0.05, ring=0.5))
effect("shop_offer_open", PLAIN, lambda: mix(
    (0, run(bell, "E5 G5 A5 C6", 0.09, ring=0.8), 1), (0.25, coins(8, 0.5), 0.45)))

effect("tutorial_popup_open", SOFT, lambda: mix(
    (0, run(flute, "E5 G5", 0.1, seconds=0.07), 1), (0, run(marimba, "C5 G5", 0.1, ring=0.5), 0.4)))
effect("tutorial_popup_close", SOFT, lambda: mix(
    (0, run(flute, "G5 C5", 0.09, seconds=0.06), 1), (0.09, marimba("C4", 0.4), 0.4)))
