# Occupation: name an occupation by its key, then enter or correct it; list the project's
# occupations (Enter edits one, Del deletes it); delete one from the list; a day's timeline.
menu occ_menu help="MENU HELP" fm_load=0x800
window rb=1 cb=17 re=6 ce=33 border=1 att=9 bdr_att=9

item " Enter or edit " rb=0 cb=0 act=FORMCALL subform=r_b_file
  help="OCCUPATION" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " List          " rb=1 cb=0 act=list_occ_func
  help="OCCUPATION LIST" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Remove        " rb=2 cb=0 act=remove_occ_func
  help="OCCUPATION REMOVE" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Timeline      " rb=3 cb=0 act=timeline_func
  help="TIMELINE" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
