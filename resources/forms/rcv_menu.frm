# Receiver: describe a new receiver, or bring one back to correct it; delete one no
# occupation uses.
menu rcv_menu help="MENU HELP" fm_load=0x800
window rb=1 cb=30 re=5 ce=38 border=1 att=9 bdr_att=9

item " Enter " rb=0 cb=0 act=FORMCALL subform=instrfrm
  help="RECEIVER ENTER" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Edit  " rb=1 cb=0 act=FORMCALL subform=rinstrfm
  help="RECEIVER EDIT" fld_load=0x3 selch_pos=2 selch_att=12 act_att=11 inact_att=9
item " Remove" rb=2 cb=0 act=remove_rcv_func
  help="RECEIVER REMOVE" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
