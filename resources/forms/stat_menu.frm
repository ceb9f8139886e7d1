# Stations: list the stations of the project, sort their records, draw them on a map, or
# give a station another SSN.
menu stat_menu help="MENU HELP" fm_load=0x800
window rb=1 cb=41 re=6 ce=52 border=1 att=9 bdr_att=9

item " List     " rb=0 cb=0 act=list_stat_func
  help="STATION LIST" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Sort     " rb=1 cb=0 act=FORMCALL subform=sortfrm
  help="STATION SORT" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Map      " rb=2 cb=0 act=map_func
  help="STATION MAP" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Renumber " rb=3 cb=0 act=renumber_func
  help="STATION RENUMBER" fld_load=0x3 selch_pos=3 selch_att=12 act_att=11 inact_att=9
