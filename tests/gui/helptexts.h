// SPDX-License-Identifier: MIT
// The texts of the two help windows, line for line, for comparison with what the windows show.
// Kept apart from the windows' own layout files so that a lost trailing space or empty line
// there shows up as a difference here.
#pragma once

namespace sethulp::test {

// clang-format off
const char* const kInfoLines[] = {
    "Het setspel bevat 81 kaarten met één, twee dire ",
    "figuren (ovaal, ruit of golf) die rood, groen of blauw",
    "zijn en vol, open of gearceerd zijn.",
    "Dus vier eigenschappen (aantal, vorm, kleur, ",
    "opvulling) met telkens dire mogelijkheden, vandaar ",
    "81 kaarten.",
    "Er worden 12 kaarten getoond (of je kunt die zelf ",
    "ingeven) en het is de bedoeling om (zo snel ",
    "mogelijk) een aantal sets te vinden.",
    "Wat is een SET? ",
    "Een set bestaat uit 3 kaarten waarvoor ieder van ",
    "de 4 eigenschappen afzonderlijk geldt dat ze ofwel ",
    "volledig gelijk of volledig verschillend zijn.",
    "Bijvoorbeeld:",
    "kaart 1 : drie rode volle ovalen",
    "kaart 2 : twee rode open ovalen",
    "kaart 3 : één rode gerarceerde ovalen",
    "2 eigenschappen gelijk en twee eigenschappen ",
    "verschillend",
    "",
    "of",
    "kaart 1 : één groene volle ovalen",
    "kaart 2 : één blauwe volle ovalen",
    "kaart 3 : één rode volle ovalen",
    "3 eigenschappen gelijk en één eigenschap ",
    "verschillend",
    "",
    "of",
    "kaart 1 : drie blauwe open ovalen",
    "kaart 2 : twee rode volle golven",
    "kaart 3 : één groene gerarceerde ruiten",
    "0 eigenschappen gelijk en vier eigenschappen ",
    "verschillend",
    "",
    "",
};

const char* const kExampleLines[] = {
    "Bijvoorbeeld:",
    "kaart 1 : drie rode volle ovalen",
    "kaart 2 : twee rode open ovalen",
    "kaart 3 : één rode gerarceerde ovalen",
    "2 eigenschappen gelijk (kleur en vorm)",
    "en twee eigenschappen verschillend (aantal en opvulling)",
    "",
    "of",
    "kaart 1 : één groene volle ovalen",
    "kaart 2 : één blauwe volle ovalen",
    "kaart 3 : één rode volle ovalen",
    "3 eigenschappen gelijk (aantal, opvulling en vorm)",
    "en één eigenschap verschillend (kleur)",
    "",
    "of",
    "kaart 1 : drie blauwe open ovalen",
    "kaart 2 : twee rode volle golven",
    "kaart 3 : één groene gerarceerde ruit",
    "0 eigenschappen gelijk",
    "en vier eigenschappen verschillend (aantal, kleur, opvulling en ",
    "vorm)",
    "",
    "of",
    "kaart 1 : drie blauwe open ovalen",
    "kaart 2 : twee rode open golven",
    "kaart 3 : één groene open ruit",
    "1 eigenschap gelijk (opvulling)",
    "en drie eigenschappen verschillend (aantal, kleur en vorm) ",
    "",
};
// clang-format on

}  // namespace sethulp::test
