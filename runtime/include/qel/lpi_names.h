/*
 * Gives each engine entry point a number, a compile-time tag, a text name and an argument count,
 * so that a module can list the ones it wants by bare tag. The enumeration sets the order: its
 * values index the two tables at the end, and its closing value gives their length. The module
 * macros of level_ops.h read only the tag's id, collect those ids in a constant array and hand
 * that array to the module's binding object. The same facts are held in parallel lists that must
 * agree entry by entry: enumerators, tags, names and counts. The compiler catches a table that is
 * too long, but not one that is too short or out of order.
 */
#pragma once
// The engine's run-time entry points: one tag per name, carrying its fixed argument count.
// Generated from platform/lpi/entry_points.txt; keep the two in step.
#include <cstdint>

namespace qel::lpi {
// The enumeration is scoped because the tags further down reuse the same spellings in the same
// namespace; with a plain enum, ABS the enumerator and ABS the tag would clash. Scoping also rules
// out implicit conversion to an integer, so indexing a table takes a cast:
// static_cast<int>(Id::CREATE) is 18, where kNames holds "CREATE" and kArgc holds 8.
enum class Id : uint16_t {
    // Values run from 0 without gaps, in the character order of the names, and no enumerator has
    // an explicit value. A name inserted in the middle therefore moves every later one up by one:
    // an entry added before CREATE would turn CREATE from 18 into 19. The new entry must take the
    // same place in kNames and kArgc, and modules built with the former numbering must be rebuilt,
    // since their id arrays hold the numbers as constants.
    ABS,
    ADDANIM,
    ADDEXPR,
    ADDPAUSE,
    ADDPILE,
    ADDROW,
    ARRONDI,
    ASKQUESTION,
    BLOCKUSER,
    CALLBACKONEVENT,
    CALLBACKONEVENT2,
    CHANGEKEYBINDING,
    CHANGEMOVINGANIMATIONSPEEDS,
    CHANGETEXTURE,
    CHECKPILE,
    CLEANPILE,
    CLOSEQEL,
    // An ordinary entry point with value 17, distinct from the closing Count only by letter case.
    // Mixing the two up compiles, as both are of type Id.
    COUNT,
    CREATE,
    CREATE2,
    CURVEDISTANCE,
    DISPLAYLABEL,
    DISPLAYNUMBER,
    DTEMPS,
    DYNAMICIMPULSE,
    ENDSCRIPT,
    ENUMERATE,
    EVALMATRIX,
    EVOLUTION,
    FLOOR,
    FOGOFF,
    FXGETPARAM,
    FXSETPARAM,
    FXSHOWHIDE,
    GETBOUNDINGBOX,
    GETDISTANCE,
    GETDISTANCE2D,
    GETENCENTRY,
    GETNETINFO,
    GETNETINFO2,
    GETPARENT,
    GETPILESIZE,
    GETPOSITION,
    GETROTATIONANGLE,
    GETROTATIONANGLE2,
    GETSCALE,
    GETTRACKER,
    GETUSERSID,
    GHOSTCOLLIDECHECK,
    HIDE,
    HUNT,
    INFO,
    ISFANTOME,
    ISPLAYER,
    ISSHOWN,
    ITER,
    ITERMIN,
    ITERSOMME,
    KILL,
    KNOWLEDGEINITDIALOG,
    KNOWLEDGESETDATA,
    KNOWLEDGESETTITLE,
    KNOWLEDGESHOWDIALOG,
    LIGHTOFF,
    LIGHTON,
    LISTADDENTRY,
    LISTINIT,
    LISTSETFORMAT,
    LISTSHOW,
    LOADEXPERIENCE,
    MAXPILE,
    MODIF,
    MUSICPATTERNCHECKRUNNING,
    MUSICPATTERNSTART,
    MUSICPATTERNSTOP,
    MUSICSCRIPTCHECKRUNNING,
    MUSICSCRIPTSTART,
    MUSICSCRIPTSTOP,
    NETKICK,
    NETSAVEPLAYERINFO,
    NETSAVEPLAYERRESULTS,
    NETSETDND,
    NETSETVALUE,
    NETSETVALUE2,
    PILEENTRY,
    PROXIPUT,
    PROXITAKE,
    QELLOGTOASP,
    RAZEXPR,
    RCHECKPILE,
    REMOVEPILEINDEX,
    REQUET2,
    RGETPILESIZE,
    RPILEENTRY,
    SAVEEXPERIENCE,
    SCRIPT,
    SENDMOVEMENT,
    SETBACKGROUNDCOLOR,
    SETBOUNDINGBOX,
    SETCAMERA,
    SETCAMERAOFFSETS,
    SETCAMERAPOS,
    SETCAMVIBRPARAMS,
    SETCOLLISIONWITH,
    SETFANTOME,
    SETFRICTION,
    SETGRAVITY,
    SETLANDSCAPEDUMMIES,
    SETPARENT,
    SETPESANT,
    SETPILEINDEX,
    SETPOSITION,
    SETSHADOWCASTER,
    SETSHADOWLIGHTS,
    SETVALUE,
    SETVIRTUALCLOCK,
    SHOW,
    SHOW3DLABELS,
    SHOWOUTPUTENCENTRY,
    SHOWOUTPUTTEXT,
    SOUNDCHANGE,
    SOUNDGETATTENUATION,
    SOUNDGETLENGTH,
    SOUNDSETATTENUATION,
    SOUNDSTART,
    SOUNDSTART2,
    SOUNDSTOP,
    STARTANIM,
    STARTANIM2,
    STARTANIMAMBIENTLIGHT,
    STARTANIMBACKGROUNDCOLOR,
    STARTANIMCOLOR,
    STARTANIMFOG,
    STARTANIMLIGHT,
    STARTANIMROTATE,
    STARTANIMSCALE,
    STARTANIMTEXTUREMOVE,
    STARTANIMTRANSLATE,
    STARTANIMTRANSLATE2,
    STARTDEX,
    STARTDIRE,
    STARTEXPR,
    STARTLOGIC,
    STOPANIM,
    STOPANIMPROC,
    STOPDEX,
    STOPLOGIC,
    STOPSCRIPT,
    TESTCOLLIDE,
    TESTPOLYGON,
    TESTROUTE,
    TIME,
    TYPEOBJET,
    UPDATEENERGY,
    UPDATEPARENT,
    UPDATEPOSITION,
    WATCH,
    // Must stay last and without an explicit value, so that it equals the number of names before
    // it: WATCH is 156, which makes this 157. It is no entry point and is one past the end of both
    // tables, so it must not be used as an index. The module macro also puts it at the end of its
    // id array and then cuts it off again with first(size - 1).
    Count
};

// The cast is needed because a scoped enumerator does not convert to int by itself. The value is
// 157 and follows the enumeration without being edited.
inline constexpr int kCount = static_cast<int>(Id::Count);

// Both facts are template arguments, so every tag has a type of its own and a template that
// receives a tag can deduce the id and the count at compile time, for instance to check a call's
// number of arguments. The struct has no data per object. Two entry points with equal counts still
// differ in type, because the id is part of it.
template <Id I, int Argc>
struct Name {
    // Static, yet reachable through a tag object, which is how the module macro's name.id turns a
    // listed tag into a constant for its id array.
    static constexpr Id id = I;
    // Signed so that it can hold the -1 mark. Code that uses it as a size or compares it with an
    // unsigned count has to test for the negative value first, since -1 converts to the largest
    // unsigned number.
    static constexpr int argc = Argc;  // -1: bound but never called
};

// Tags are inline so that all source files including this header share one object for each. The
// module macros bring this namespace in with a using directive, after which short names such as
// ABS, FLOOR or INFO are visible unqualified in the rest of that source file. A preprocessor macro
// with one of these names, defined before this header is included, would replace the enumerator
// and the tag but leave the quoted name in kNames untouched.
inline constexpr Name<Id::ABS, 2> ABS{};
inline constexpr Name<Id::ADDANIM, 7> ADDANIM{};
inline constexpr Name<Id::ADDEXPR, 5> ADDEXPR{};
inline constexpr Name<Id::ADDPAUSE, 2> ADDPAUSE{};
// One of two tags with the -1 count, the other being PILEENTRY. It still has a valid id and a
// name, so it can be listed in a module like the rest.
inline constexpr Name<Id::ADDPILE, -1> ADDPILE{};
inline constexpr Name<Id::ADDROW, 4> ADDROW{};
inline constexpr Name<Id::ARRONDI, 2> ARRONDI{};
inline constexpr Name<Id::ASKQUESTION, 2> ASKQUESTION{};
inline constexpr Name<Id::BLOCKUSER, 1> BLOCKUSER{};
inline constexpr Name<Id::CALLBACKONEVENT, 6> CALLBACKONEVENT{};
inline constexpr Name<Id::CALLBACKONEVENT2, 4> CALLBACKONEVENT2{};
inline constexpr Name<Id::CHANGEKEYBINDING, 2> CHANGEKEYBINDING{};
inline constexpr Name<Id::CHANGEMOVINGANIMATIONSPEEDS, 2> CHANGEMOVINGANIMATIONSPEEDS{};
inline constexpr Name<Id::CHANGETEXTURE, 6> CHANGETEXTURE{};
inline constexpr Name<Id::CHECKPILE, 4> CHECKPILE{};
inline constexpr Name<Id::CLEANPILE, 1> CLEANPILE{};
inline constexpr Name<Id::CLOSEQEL, 1> CLOSEQEL{};
inline constexpr Name<Id::COUNT, 3> COUNT{};
inline constexpr Name<Id::CREATE, 8> CREATE{};
// A trailing 2 marks a separate entry point with its own id and count, not an overload: CREATE
// takes 8 arguments and this one 5.
inline constexpr Name<Id::CREATE2, 5> CREATE2{};
inline constexpr Name<Id::CURVEDISTANCE, 3> CURVEDISTANCE{};
inline constexpr Name<Id::DISPLAYLABEL, 11> DISPLAYLABEL{};
inline constexpr Name<Id::DISPLAYNUMBER, 8> DISPLAYNUMBER{};
inline constexpr Name<Id::DTEMPS, 3> DTEMPS{};
inline constexpr Name<Id::DYNAMICIMPULSE, 10> DYNAMICIMPULSE{};
inline constexpr Name<Id::ENDSCRIPT, 1> ENDSCRIPT{};
inline constexpr Name<Id::ENUMERATE, 3> ENUMERATE{};
inline constexpr Name<Id::EVALMATRIX, 3> EVALMATRIX{};
inline constexpr Name<Id::EVOLUTION, 7> EVOLUTION{};
inline constexpr Name<Id::FLOOR, 2> FLOOR{};
// Zero is a real count, meaning a call without arguments, and must not be read as unknown; that
// case is -1.
inline constexpr Name<Id::FOGOFF, 0> FOGOFF{};
inline constexpr Name<Id::FXGETPARAM, 6> FXGETPARAM{};
inline constexpr Name<Id::FXSETPARAM, 6> FXSETPARAM{};
inline constexpr Name<Id::FXSHOWHIDE, 8> FXSHOWHIDE{};
inline constexpr Name<Id::GETBOUNDINGBOX, 7> GETBOUNDINGBOX{};
inline constexpr Name<Id::GETDISTANCE, 3> GETDISTANCE{};
inline constexpr Name<Id::GETDISTANCE2D, 3> GETDISTANCE2D{};
inline constexpr Name<Id::GETENCENTRY, 6> GETENCENTRY{};
inline constexpr Name<Id::GETNETINFO, 2> GETNETINFO{};
// Same count as GETNETINFO, so a mix-up of the two would pass a check on the number of arguments;
// only the ids, 38 and 39, tell them apart.
inline constexpr Name<Id::GETNETINFO2, 2> GETNETINFO2{};
inline constexpr Name<Id::GETPARENT, 2> GETPARENT{};
inline constexpr Name<Id::GETPILESIZE, 3> GETPILESIZE{};
inline constexpr Name<Id::GETPOSITION, 5> GETPOSITION{};
inline constexpr Name<Id::GETROTATIONANGLE, 6> GETROTATIONANGLE{};
inline constexpr Name<Id::GETROTATIONANGLE2, 7> GETROTATIONANGLE2{};
inline constexpr Name<Id::GETSCALE, 4> GETSCALE{};
inline constexpr Name<Id::GETTRACKER, 3> GETTRACKER{};
inline constexpr Name<Id::GETUSERSID, 1> GETUSERSID{};
inline constexpr Name<Id::GHOSTCOLLIDECHECK, 1> GHOSTCOLLIDECHECK{};
inline constexpr Name<Id::HIDE, 1> HIDE{};
inline constexpr Name<Id::HUNT, 6> HUNT{};
inline constexpr Name<Id::INFO, 2> INFO{};
inline constexpr Name<Id::ISFANTOME, 5> ISFANTOME{};
inline constexpr Name<Id::ISPLAYER, 2> ISPLAYER{};
inline constexpr Name<Id::ISSHOWN, 2> ISSHOWN{};
inline constexpr Name<Id::ITER, 2> ITER{};
inline constexpr Name<Id::ITERMIN, 3> ITERMIN{};
inline constexpr Name<Id::ITERSOMME, 3> ITERSOMME{};
inline constexpr Name<Id::KILL, 1> KILL{};
inline constexpr Name<Id::KNOWLEDGEINITDIALOG, 0> KNOWLEDGEINITDIALOG{};
inline constexpr Name<Id::KNOWLEDGESETDATA, 2> KNOWLEDGESETDATA{};
inline constexpr Name<Id::KNOWLEDGESETTITLE, 1> KNOWLEDGESETTITLE{};
inline constexpr Name<Id::KNOWLEDGESHOWDIALOG, 0> KNOWLEDGESHOWDIALOG{};
inline constexpr Name<Id::LIGHTOFF, 1> LIGHTOFF{};
inline constexpr Name<Id::LIGHTON, 1> LIGHTON{};
inline constexpr Name<Id::LISTADDENTRY, 5> LISTADDENTRY{};
inline constexpr Name<Id::LISTINIT, 2> LISTINIT{};
inline constexpr Name<Id::LISTSETFORMAT, 4> LISTSETFORMAT{};
inline constexpr Name<Id::LISTSHOW, 0> LISTSHOW{};
inline constexpr Name<Id::LOADEXPERIENCE, 1> LOADEXPERIENCE{};
inline constexpr Name<Id::MAXPILE, 3> MAXPILE{};
inline constexpr Name<Id::MODIF, 4> MODIF{};
inline constexpr Name<Id::MUSICPATTERNCHECKRUNNING, 2> MUSICPATTERNCHECKRUNNING{};
inline constexpr Name<Id::MUSICPATTERNSTART, 3> MUSICPATTERNSTART{};
inline constexpr Name<Id::MUSICPATTERNSTOP, 2> MUSICPATTERNSTOP{};
inline constexpr Name<Id::MUSICSCRIPTCHECKRUNNING, 1> MUSICSCRIPTCHECKRUNNING{};
inline constexpr Name<Id::MUSICSCRIPTSTART, 2> MUSICSCRIPTSTART{};
inline constexpr Name<Id::MUSICSCRIPTSTOP, 1> MUSICSCRIPTSTOP{};
inline constexpr Name<Id::NETKICK, 1> NETKICK{};
inline constexpr Name<Id::NETSAVEPLAYERINFO, 6> NETSAVEPLAYERINFO{};
inline constexpr Name<Id::NETSAVEPLAYERRESULTS, 5> NETSAVEPLAYERRESULTS{};
inline constexpr Name<Id::NETSETDND, 1> NETSETDND{};
inline constexpr Name<Id::NETSETVALUE, 4> NETSETVALUE{};
inline constexpr Name<Id::NETSETVALUE2, 5> NETSETVALUE2{};
inline constexpr Name<Id::PILEENTRY, -1> PILEENTRY{};
inline constexpr Name<Id::PROXIPUT, 7> PROXIPUT{};
inline constexpr Name<Id::PROXITAKE, 7> PROXITAKE{};
inline constexpr Name<Id::QELLOGTOASP, 3> QELLOGTOASP{};
inline constexpr Name<Id::RAZEXPR, 2> RAZEXPR{};
inline constexpr Name<Id::RCHECKPILE, 5> RCHECKPILE{};
inline constexpr Name<Id::REMOVEPILEINDEX, 2> REMOVEPILEINDEX{};
// There is no REQUET without the suffix in this list.
inline constexpr Name<Id::REQUET2, 12> REQUET2{};
inline constexpr Name<Id::RGETPILESIZE, 4> RGETPILESIZE{};
// Has a callable count of 4, although PILEENTRY, the name without the leading R, is marked -1.
inline constexpr Name<Id::RPILEENTRY, 4> RPILEENTRY{};
inline constexpr Name<Id::SAVEEXPERIENCE, 1> SAVEEXPERIENCE{};
inline constexpr Name<Id::SCRIPT, 2> SCRIPT{};
inline constexpr Name<Id::SENDMOVEMENT, 0> SENDMOVEMENT{};
inline constexpr Name<Id::SETBACKGROUNDCOLOR, 3> SETBACKGROUNDCOLOR{};
inline constexpr Name<Id::SETBOUNDINGBOX, 7> SETBOUNDINGBOX{};
inline constexpr Name<Id::SETCAMERA, 13> SETCAMERA{};
inline constexpr Name<Id::SETCAMERAOFFSETS, 8> SETCAMERAOFFSETS{};
inline constexpr Name<Id::SETCAMERAPOS, 1> SETCAMERAPOS{};
inline constexpr Name<Id::SETCAMVIBRPARAMS, 3> SETCAMVIBRPARAMS{};
inline constexpr Name<Id::SETCOLLISIONWITH, 2> SETCOLLISIONWITH{};
inline constexpr Name<Id::SETFANTOME, 5> SETFANTOME{};
inline constexpr Name<Id::SETFRICTION, 5> SETFRICTION{};
inline constexpr Name<Id::SETGRAVITY, 2> SETGRAVITY{};
inline constexpr Name<Id::SETLANDSCAPEDUMMIES, 8> SETLANDSCAPEDUMMIES{};
inline constexpr Name<Id::SETPARENT, 2> SETPARENT{};
inline constexpr Name<Id::SETPESANT, 2> SETPESANT{};
inline constexpr Name<Id::SETPILEINDEX, 3> SETPILEINDEX{};
inline constexpr Name<Id::SETPOSITION, 5> SETPOSITION{};
inline constexpr Name<Id::SETSHADOWCASTER, 2> SETSHADOWCASTER{};
inline constexpr Name<Id::SETSHADOWLIGHTS, 2> SETSHADOWLIGHTS{};
inline constexpr Name<Id::SETVALUE, 3> SETVALUE{};
inline constexpr Name<Id::SETVIRTUALCLOCK, 1> SETVIRTUALCLOCK{};
inline constexpr Name<Id::SHOW, 1> SHOW{};
inline constexpr Name<Id::SHOW3DLABELS, 2> SHOW3DLABELS{};
inline constexpr Name<Id::SHOWOUTPUTENCENTRY, 2> SHOWOUTPUTENCENTRY{};
inline constexpr Name<Id::SHOWOUTPUTTEXT, 1> SHOWOUTPUTTEXT{};
inline constexpr Name<Id::SOUNDCHANGE, 3> SOUNDCHANGE{};
inline constexpr Name<Id::SOUNDGETATTENUATION, 1> SOUNDGETATTENUATION{};
inline constexpr Name<Id::SOUNDGETLENGTH, 2> SOUNDGETLENGTH{};
inline constexpr Name<Id::SOUNDSETATTENUATION, 1> SOUNDSETATTENUATION{};
inline constexpr Name<Id::SOUNDSTART, 6> SOUNDSTART{};
inline constexpr Name<Id::SOUNDSTART2, 8> SOUNDSTART2{};
inline constexpr Name<Id::SOUNDSTOP, 1> SOUNDSTOP{};
inline constexpr Name<Id::STARTANIM, 8> STARTANIM{};
inline constexpr Name<Id::STARTANIM2, 9> STARTANIM2{};
inline constexpr Name<Id::STARTANIMAMBIENTLIGHT, 11> STARTANIMAMBIENTLIGHT{};
inline constexpr Name<Id::STARTANIMBACKGROUNDCOLOR, 11> STARTANIMBACKGROUNDCOLOR{};
inline constexpr Name<Id::STARTANIMCOLOR, 20> STARTANIMCOLOR{};
inline constexpr Name<Id::STARTANIMFOG, 18> STARTANIMFOG{};
// The highest count in the list, 21; a fixed buffer for the arguments of any listed call needs at
// least that many places.
inline constexpr Name<Id::STARTANIMLIGHT, 21> STARTANIMLIGHT{};
inline constexpr Name<Id::STARTANIMROTATE, 11> STARTANIMROTATE{};
inline constexpr Name<Id::STARTANIMSCALE, 9> STARTANIMSCALE{};
inline constexpr Name<Id::STARTANIMTEXTUREMOVE, 14> STARTANIMTEXTUREMOVE{};
inline constexpr Name<Id::STARTANIMTRANSLATE, 9> STARTANIMTRANSLATE{};
inline constexpr Name<Id::STARTANIMTRANSLATE2, 9> STARTANIMTRANSLATE2{};
inline constexpr Name<Id::STARTDEX, 3> STARTDEX{};
inline constexpr Name<Id::STARTDIRE, 8> STARTDIRE{};
inline constexpr Name<Id::STARTEXPR, 6> STARTEXPR{};
inline constexpr Name<Id::STARTLOGIC, 4> STARTLOGIC{};
inline constexpr Name<Id::STOPANIM, 1> STOPANIM{};
inline constexpr Name<Id::STOPANIMPROC, 3> STOPANIMPROC{};
inline constexpr Name<Id::STOPDEX, 1> STOPDEX{};
inline constexpr Name<Id::STOPLOGIC, 1> STOPLOGIC{};
inline constexpr Name<Id::STOPSCRIPT, 1> STOPSCRIPT{};
inline constexpr Name<Id::TESTCOLLIDE, 9> TESTCOLLIDE{};
inline constexpr Name<Id::TESTPOLYGON, 3> TESTPOLYGON{};
inline constexpr Name<Id::TESTROUTE, 5> TESTROUTE{};
inline constexpr Name<Id::TIME, 1> TIME{};
inline constexpr Name<Id::TYPEOBJET, 3> TYPEOBJET{};
inline constexpr Name<Id::UPDATEENERGY, 1> UPDATEENERGY{};
inline constexpr Name<Id::UPDATEPARENT, 1> UPDATEPARENT{};
inline constexpr Name<Id::UPDATEPOSITION, 2> UPDATEPOSITION{};
inline constexpr Name<Id::WATCH, 5> WATCH{};

// Indexed by the value of Id, so the order must be that of the enumeration. More than kCount
// strings is a compile error, but a missing one is accepted: the later names each move down one
// place and the last element becomes a null pointer. A swapped or misspelt string is not noticed
// by the compiler either, as nothing ties it to its enumerator.
inline constexpr const char* kNames[kCount] = {
    "ABS",
    "ADDANIM",
    "ADDEXPR",
    "ADDPAUSE",
    "ADDPILE",
    "ADDROW",
    "ARRONDI",
    "ASKQUESTION",
    "BLOCKUSER",
    "CALLBACKONEVENT",
    "CALLBACKONEVENT2",
    "CHANGEKEYBINDING",
    "CHANGEMOVINGANIMATIONSPEEDS",
    "CHANGETEXTURE",
    "CHECKPILE",
    "CLEANPILE",
    "CLOSEQEL",
    "COUNT",
    "CREATE",
    "CREATE2",
    "CURVEDISTANCE",
    "DISPLAYLABEL",
    "DISPLAYNUMBER",
    "DTEMPS",
    "DYNAMICIMPULSE",
    "ENDSCRIPT",
    "ENUMERATE",
    "EVALMATRIX",
    "EVOLUTION",
    "FLOOR",
    "FOGOFF",
    "FXGETPARAM",
    "FXSETPARAM",
    "FXSHOWHIDE",
    "GETBOUNDINGBOX",
    "GETDISTANCE",
    "GETDISTANCE2D",
    "GETENCENTRY",
    "GETNETINFO",
    "GETNETINFO2",
    "GETPARENT",
    "GETPILESIZE",
    "GETPOSITION",
    "GETROTATIONANGLE",
    "GETROTATIONANGLE2",
    "GETSCALE",
    "GETTRACKER",
    "GETUSERSID",
    "GHOSTCOLLIDECHECK",
    "HIDE",
    "HUNT",
    "INFO",
    "ISFANTOME",
    "ISPLAYER",
    "ISSHOWN",
    "ITER",
    "ITERMIN",
    "ITERSOMME",
    "KILL",
    "KNOWLEDGEINITDIALOG",
    "KNOWLEDGESETDATA",
    "KNOWLEDGESETTITLE",
    "KNOWLEDGESHOWDIALOG",
    "LIGHTOFF",
    "LIGHTON",
    "LISTADDENTRY",
    "LISTINIT",
    "LISTSETFORMAT",
    "LISTSHOW",
    "LOADEXPERIENCE",
    "MAXPILE",
    "MODIF",
    "MUSICPATTERNCHECKRUNNING",
    "MUSICPATTERNSTART",
    "MUSICPATTERNSTOP",
    "MUSICSCRIPTCHECKRUNNING",
    "MUSICSCRIPTSTART",
    "MUSICSCRIPTSTOP",
    "NETKICK",
    "NETSAVEPLAYERINFO",
    "NETSAVEPLAYERRESULTS",
    "NETSETDND",
    "NETSETVALUE",
    "NETSETVALUE2",
    "PILEENTRY",
    "PROXIPUT",
    "PROXITAKE",
    "QELLOGTOASP",
    "RAZEXPR",
    "RCHECKPILE",
    "REMOVEPILEINDEX",
    "REQUET2",
    "RGETPILESIZE",
    "RPILEENTRY",
    "SAVEEXPERIENCE",
    "SCRIPT",
    "SENDMOVEMENT",
    "SETBACKGROUNDCOLOR",
    "SETBOUNDINGBOX",
    "SETCAMERA",
    "SETCAMERAOFFSETS",
    "SETCAMERAPOS",
    "SETCAMVIBRPARAMS",
    "SETCOLLISIONWITH",
    "SETFANTOME",
    "SETFRICTION",
    "SETGRAVITY",
    "SETLANDSCAPEDUMMIES",
    "SETPARENT",
    "SETPESANT",
    "SETPILEINDEX",
    "SETPOSITION",
    "SETSHADOWCASTER",
    "SETSHADOWLIGHTS",
    "SETVALUE",
    "SETVIRTUALCLOCK",
    "SHOW",
    "SHOW3DLABELS",
    "SHOWOUTPUTENCENTRY",
    "SHOWOUTPUTTEXT",
    "SOUNDCHANGE",
    "SOUNDGETATTENUATION",
    "SOUNDGETLENGTH",
    "SOUNDSETATTENUATION",
    "SOUNDSTART",
    "SOUNDSTART2",
    "SOUNDSTOP",
    "STARTANIM",
    "STARTANIM2",
    "STARTANIMAMBIENTLIGHT",
    "STARTANIMBACKGROUNDCOLOR",
    "STARTANIMCOLOR",
    "STARTANIMFOG",
    "STARTANIMLIGHT",
    "STARTANIMROTATE",
    "STARTANIMSCALE",
    "STARTANIMTEXTUREMOVE",
    "STARTANIMTRANSLATE",
    "STARTANIMTRANSLATE2",
    "STARTDEX",
    "STARTDIRE",
    "STARTEXPR",
    "STARTLOGIC",
    "STOPANIM",
    "STOPANIMPROC",
    "STOPDEX",
    "STOPLOGIC",
    "STOPSCRIPT",
    "TESTCOLLIDE",
    "TESTPOLYGON",
    "TESTROUTE",
    "TIME",
    "TYPEOBJET",
    "UPDATEENERGY",
    "UPDATEPARENT",
    "UPDATEPOSITION",
    "WATCH",
};

// Repeats the tags' counts for code that has an id only at run time, where the template argument
// is out of reach. Position is the only link to a name: place 4 is ADDPILE with -1, place 91 is
// REQUET2 with 12, place 133 is STARTANIMLIGHT with 21. A missing number shifts the ones after it
// and leaves 0 at the end, which looks like a genuine count of no arguments. When a count changes,
// the tag and this entry must change together.
inline constexpr int kArgc[kCount] = {
    2,
    7,
    5,
    2,
    -1,
    4,
    2,
    2,
    1,
    6,
    4,
    2,
    2,
    6,
    4,
    1,
    1,
    3,
    8,
    5,
    3,
    11,
    8,
    3,
    10,
    1,
    3,
    3,
    7,
    2,
    0,
    6,
    6,
    8,
    7,
    3,
    3,
    6,
    2,
    2,
    2,
    3,
    5,
    6,
    7,
    4,
    3,
    1,
    1,
    1,
    6,
    2,
    5,
    2,
    2,
    2,
    3,
    3,
    1,
    0,
    2,
    1,
    0,
    1,
    1,
    5,
    2,
    4,
    0,
    1,
    3,
    4,
    2,
    3,
    2,
    1,
    2,
    1,
    1,
    6,
    5,
    1,
    4,
    5,
    -1,
    7,
    7,
    3,
    2,
    5,
    2,
    12,
    4,
    4,
    1,
    2,
    0,
    3,
    7,
    13,
    8,
    1,
    3,
    2,
    5,
    5,
    2,
    8,
    2,
    2,
    3,
    5,
    2,
    2,
    3,
    1,
    1,
    2,
    2,
    1,
    3,
    1,
    2,
    1,
    6,
    8,
    1,
    8,
    9,
    11,
    11,
    20,
    18,
    21,
    11,
    9,
    14,
    9,
    9,
    3,
    8,
    6,
    4,
    1,
    3,
    1,
    1,
    1,
    9,
    3,
    5,
    1,
    3,
    1,
    1,
    2,
    5,
};

}  // namespace qel::lpi
