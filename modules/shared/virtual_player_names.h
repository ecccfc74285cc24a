/*
 * Constant text that fills a virtual player's name pile. OnChange passes one of the two lists to
 * FillNames, which asks HoldsNames whether the pile already matches and otherwise appends the
 * names one by one. The same array therefore serves as both the source of the pile and the
 * reference it is checked against, so an edit to a name or to the order makes a pile filled
 * earlier count as different. Nothing here is written at run time.
 */
#pragma once
// The virtual players' nicknames, one list of 200 for the male builds and one for the female
// builds: 4 to 8 letters or digits each, all distinct, held with a blank before and after as
// the name pile keeps them, in list order.
namespace qel::shared::virtual_player {

// Shared by the arrays below and by the loops in HoldsNames and FillNames, so it has to equal the
// number of names really listed. With more names than this the array does not compile; with fewer,
// the remaining pointers are null and FillNames would hand one to strlen. HoldsNames also uses it
// to find where the list starts in a longer pile: with 250 entries and `whole` false, it compares
// entries 51 to 250.
inline constexpr int kNameCount = 200;

// Pile entries count from 1 and the array from 0, so entry n is kMale[n - 1]: entry 1 is " Bamu81
// " and entry 9, which opens the second row of eight, is " Voti ". The blanks are part of the
// text: FillNames takes the length with strlen, 8 for " Bamu81 ", and HoldsNames compares the
// whole string, so a name typed without them would no longer match a pile that has them.
inline constexpr const char* kMale[kNameCount] = {
    " Bamu81 ", " Kuvin ", " Zizumi ", " Grivo ", " Kruvega ", " Gozu ", " Mukrake ", " Valos ",
    " Voti ", " Zubrogre ", " Triko ", " Mojo36 ", " Ragru ", " Rabrax ", " Gutor ", " Mojagi ",
    " Begix ", " Kudin ", " Brezi ", " Gegre ", " Totrade ", " Votra ", " Gidebro ", " Vavok ",
    " Brirega ", " Taze ", " Truto ", " Kamilax ", " Jako ", " Zugrar ", " Zabre77 ", " Bogi ",
    " Jetoles ", " Tolirer ", " Trutrata ", " Kradove ", " Deru ", " Ditril ", " Ralobus ", " Tutrax ",
    " Robra ", " Dogre ", " Brikren ", " Mobe ", " Bavox83 ", " Kilol64 ", " Miru ", " Kilon ",
    " Lovutu ", " Mekaku ", " Kritumi ", " Grokire ", " Greko ", " Brabi ", " Gedi ", " Lika ",
    " Gruvi ", " Kegro ", " Kobri ", " Tute28 ", " Mabri ", " Beji ", " Kajoja ", " Lazon ",
    " Kragur ", " Vabra87 ", " Vobitak ", " Gavix ", " Tritu ", " Grikral ", " Muzi ", " Vimen ",
    " Motabi ", " Damox22 ", " Vekax86 ", " Zigroju ", " Grokro ", " Tabras ", " Rirala ", " Zojen ",
    " Zodoza ", " Riru ", " Kebrikek ", " Tratran ", " Rotaje ", " Tade ", " Judi ", " Krebi18 ",
    " Tregedi ", " Grejas99 ", " Vimiji ", " Grivas ", " Tigri ", " Rikivo ", " Zeta55 ", " Trutamun ",
    " Dare ", " Jojik ", " Zibri ", " Brigre ", " Bruja ", " Tuzekrax ", " Kaze79 ", " Rovu ",
    " Letron ", " Gretrok ", " Ruvis ", " Lalezor ", " Lakri ", " Kalu ", " Tezuvo ", " Mudo ",
    " Mutaba10 ", " Deja71 ", " Grages ", " Juzi ", " Zegikax5 ", " Julobe ", " Grotoju ", " Bregriju ",
    " Katrux ", " Ragron ", " Varok ", " Juton56 ", " Zomik ", " Trato ", " Deban ", " Mijija ",
    " Jaje ", " Gerela ", " Trebrigi ", " Jolo ", " Krubik72 ", " Kuma ", " Zibre ", " Groli93 ",
    " Zetri ", " Rumal ", " Gode1 ", " Tuvu ", " Lobri ", " Kagre ", " Krobix ", " Jadon15 ",
    " Bedorox ", " Krirel ", " Matabru ", " Tagek ", " Votokri ", " Tevoge ", " Tobrax ", " Mitreme ",
    " Krobukre ", " Gibo16 ", " Trulis ", " Bredux ", " Lelotex ", " Kredir12 ", " Miza32 ", " Trili20 ",
    " Rumes ", " Jebrota ", " Labi ", " Bremen29 ", " Kutratru ", " Brizekru ", " Greto ", " Domi ",
    " Jatix ", " Graje77 ", " Katru ", " Valo ", " Toko ", " Jakres ", " Mokodon ", " Tetradu ",
    " Grigra ", " Gride65 ", " Zazukre ", " Juvon ", " Brivetre ", " Vede ", " Kridukro ", " Kobaro ",
    " Grigre ", " Krikrova ", " Grubrak ", " Zejumus ", " Vikulun ", " Trakik19 ", " Grogo ", " Tagrama ",
    " Litor ", " Vaji ", " Tuje ", " Kregi ", " Kridin ", " Tobro ", " Tumol ", " Metru ",
};

// Same layout as kMale, so the two can be swapped in a call without touching the loops. Comparison
// is by position and exact text: " Silo44 " (entry 9) and " Silo " (entry 183) are different
// names, and exchanging two entries is enough for HoldsNames to return false. FillNames then
// clears and rebuilds the pile when `whole` is true, but when it is false it appends the full list
// again behind the old one.
inline constexpr const char* kFemale[kNameCount] = {
    " Ricea ", " Viron ", " Siade ", " Tyjo ", " Tiasone ", " Nadee ", " Rarijy ", " Dachi ",
    " Silo44 ", " Ficili31 ", " Namefa ", " Rity ", " Dila30 ", " Sivifene ", " Fechia ", " Jive ",
    " Tichie58 ", " Daelin ", " Mijiany ", " Satia ", " Ryjiasa ", " Facysy ", " Tisi ", " Movin ",
    " Femy ", " Dino ", " Litiae ", " Dofiada ", " Richa ", " Lify ", " Eloelyly ", " Litia ",
    " Sachi ", " Tere ", " Tecefy ", " Lycian ", " Divi ", " Salyie ", " Socha23 ", " Dielaa ",
    " Fechy51 ", " Dinea ", " Nitae ", " Vecicho ", " Canya43 ", " Risan ", " Siachia ", " Elive ",
    " Neroryly ", " Cialy ", " Dyelia ", " Jesin3 ", " Jatine ", " Mava86 ", " Nofoeli ", " Teli ",
    " Elamiavo ", " Finose ", " Limesiaa ", " Elaela48 ", " Fosyni ", " Cofeve ", " Cilye ", " Fota ",
    " Jasen ", " Cifafo ", " Fasaa ", " Tify ", " Eliale ", " Rocia ", " Diela ", " Voveie ",
    " Tocin ", " Titilia ", " Vesea ", " Nianin ", " Jejiie ", " Tyjyie3 ", " Madi ", " Vytaji ",
    " Tavia ", " Fero ", " Fajiie65 ", " Comia ", " Refofyly ", " Doseje ", " Roelicia ", " Jydia77 ",
    " Caro ", " Dielia ", " Tiachia ", " Nato ", " Ridi ", " Nijia ", " Fijye ", " Elolyne ",
    " Felo ", " Sefately ", " Myvin ", " Jiachily ", " Dota ", " Tevy ", " Fare ", " Diacha ",
    " Nysoie ", " Sydachia ", " Fofamia ", " Fite ", " Lajoelin ", " Tocomia ", " Cema ", " Vanasi ",
    " Sili ", " Tiely ", " Vadi ", " Dere ", " Vijo ", " Siano80 ", " Seme ", " Sadone ",
    " Cylia44 ", " Chana ", " Chijytee ", " Chocha ", " Chyve ", " Lofyne ", " Riali ", " Deveso ",
    " Vomi49 ", " Fochy ", " Jolofoa ", " Chiado ", " Vesiaje ", " Jialorya ", " Lyeliame ", " Chiany ",
    " Cona ", " Nochi ", " Riacaa ", " Secialy ", " Rifi ", " Reneva ", " Ciajofi ", " Viacheji ",
    " Elojo ", " Tofe ", " Secane ", " Jemo ", " Chami ", " Toloie ", " Riava ", " Riacia ",
    " Elecilia ", " Miasese ", " Jono ", " Finy ", " Toelon ", " Ciaely ", " Vylaa ", " Jeje ",
    " Myta ", " Chidi ", " Riata77 ", " Rete ", " Chiran ", " Deno ", " Liajya ", " Cani ",
    " Diafysin ", " Vyja ", " Rotyvi4 ", " Elavoe ", " Chici ", " Diaeleta ", " Elicyly ", " Riasa ",
    " Lineie30 ", " Rimian ", " Nesane ", " Rojen ", " Jajo ", " Syelajy ", " Silo ", " Dyjia ",
    " Vimoie ", " Elerise ", " Nedyne ", " Jejo ", " Sejene ", " Divia ", " Mese ", " Jycho ",
    " Como ", " Samesa ", " Dovi ", " Dacani ", " Nyre ", " Mivyde ", " Tole ", " Vacomia ",
};

}  // namespace qel::shared::virtual_player
